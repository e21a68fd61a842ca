import QtQuick
import Engine

// One of the Vital Tubes.
Box {
    id: gauge

    property alias title: caption.text
    property alias maxValue: bar.maxValue
    property color accent
    property color gloom: accent
    // Some gauges are drawn in their colour; the others are white, and the shell colours them.
    property color ink: accent

    objectName: "Gauge"
    width: 234
    height: 192
    radius: 20
    color: Theme.ground
    outline: Theme.rule

    component Tube: Item {
        property color color: "transparent"
        property color ink

        Box { anchors.fill: parent; color: Theme.lit(parent.ink, parent.color) }
    }

    Tube { objectName: "LeftTube"; ink: gauge.ink; x: -1; y: 76; width: 6; height: 40 }
    Tube { objectName: "RightTube"; ink: gauge.ink; x: gauge.width - 5; y: 76; width: 6; height: 40 }

    Icon {
        objectName: "Icon"
        x: 18
        y: 18
        sprite: "locked"
        ink: sprite === "locked" ? Theme.faint : gauge.ink
    }

    Caption { id: caption; x: 22; y: 86; fontSize: 20; tracking: 0.14 }

    Label {
        objectName: "Reading"
        x: 22
        y: 110
        text: "--------"
        color: "gray"
        fontSize: 31
        font.family: Theme.mono
    }

    Slider {
        id: bar

        objectName: "Bar"
        x: 21
        y: 161
        width: gauge.width - 2 * x
        height: 10

        Box { anchors.fill: parent; color: Theme.rule }
        Tube { objectName: "Tube"; ink: gauge.ink; width: Math.round(bar.fraction * bar.width); height: bar.height }
    }
}
