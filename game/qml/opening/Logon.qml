import QtQuick
import Engine

// Sam's device starting up.
Curtain {
    Item {
        id: dial

        readonly property int ticks: 30
        property real fill: 0

        objectName: "Loading"
        x: parent.width / 2
        y: parent.height * 0.4

        Ring { diameter: 400; color: Theme.panel; outline: Theme.rule }
        Ring { diameter: 620; outline: Theme.tint(Theme.ground, Theme.rule, 0.6) }
        Icon { x: -size / 2; y: -size * 0.6; sprite: "hierarch"; size: 220; weight: 6; ink: Theme.hierarch }

        // The loading bar, bent into a circle.
        Repeater {
            model: dial.ticks

            Item {
                required property int index

                rotation: 360 * index / dial.ticks

                Box {
                    x: -width / 2
                    y: -278
                    width: 12
                    height: 46
                    color: parent.index < Math.round(dial.fill * dial.ticks) ? Theme.sam : Theme.rule
                }
            }
        }
    }

    Banner { y: dial.y + 390; text: "Utopia personal device" }

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: dial.y + 470
        width: 760
        height: 120
        color: Theme.panel
        outline: Theme.rule

        Label {
            id: output

            objectName: "Output"
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.sam
            fontSize: 38
            font.family: Theme.mono
        }

        Rectangle { x: output.x + output.width + 8; y: 38; width: 20; height: 44; color: Theme.sam }
    }
}
