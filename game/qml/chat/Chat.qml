import QtQuick
import Engine

// The conversation, with all that surrounds it.
Item {
    anchors.fill: parent

    ScrollView {
        objectName: "MainWindow"
        anchors.fill: parent
        anchors.topMargin: topWindow.height
        padding: 26
    }

    // Under each thumb, a strip that turns the carousel and glows while a reply is awaited.
    component Edge: Button {
        property alias glowName: glow.objectName

        anchors.bottom: parent.bottom
        width: 60
        height: 420

        Rectangle {
            id: glow

            x: parent.x === 0 ? 0 : parent.width - width
            width: 5
            height: parent.height
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.ground }
                GradientStop { position: 0.6; color: Theme.tint(Theme.ground, Theme.sam, 0.55) }
                GradientStop { position: 1; color: Theme.ground }
            }
        }
    }

    Edge { objectName: "LeftEdge"; glowName: "LeftGlow" }
    Edge { objectName: "RightEdge"; glowName: "RightGlow"; anchors.right: parent.right }

    Button {
        objectName: "GoToRecent"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 64
        width: 120
        height: 120
        visible: false

        Ring { diameter: parent.width; color: Theme.panel; outline: Theme.sam }
        Icon { anchors.centerIn: parent; sprite: "down"; size: 54; weight: 6; ink: Theme.sam }
    }

    HierarchChannel { anchors.fill: parent; anchors.topMargin: topWindow.height }
    TopWindow { id: topWindow }
    SideMenu { anchors.fill: parent; anchors.topMargin: topWindow.barHeight }

    // In a window that is wider than the canvas, a rule down each side.
    component Side: Rule {
        height: parent.height
        visible: (Window.width - 2) / Window.height > parent.width / parent.height
    }

    Side {}
    Side { anchors.right: parent.right }
}
