import QtQuick
import Engine

// Sam's device starting up.
Curtain {
    Label { objectName: "Output"; x: 200; y: parent.height / 2 - 80; color: Theme.sam; font.family: Theme.mono }

    Box {
        property real fill: 0

        objectName: "Loading"
        anchors.centerIn: parent
        width: 680
        height: 14
        color: Theme.rule

        Box { width: parent.fill * parent.width; height: parent.height; color: Theme.sam }
    }
}
