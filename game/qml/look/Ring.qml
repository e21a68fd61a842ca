import QtQuick

// A circle around the middle of its parent.
Box {
    property real diameter

    anchors.centerIn: parent
    width: diameter
    height: diameter
    radius: diameter / 2
}
