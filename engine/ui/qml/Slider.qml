import QtQuick

// A value within a range; its children draw `fraction`.
Item {
    property real minValue: 0
    property real maxValue: 1
    property real value: minValue
    readonly property real fraction: (value - minValue) / (maxValue - minValue)
}
