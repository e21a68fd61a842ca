import QtQuick
import Engine

// The bar across the top of the chat, and the drawer of gauges that a tap on it folds away.
Rectangle {
    id: drawer

    readonly property real barHeight: 120
    property real openness: 1

    width: parent.width
    height: barHeight + 230 * openness
    color: Theme.panel

    Item {
        y: drawer.barHeight
        width: parent.width
        height: parent.height - y
        visible: drawer.openness > 0
        clip: drawer.openness < 1

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 34
            spacing: 22

            Gauge { title: "Heart"; accent: Theme.heart; maxValue: 3 }
            Gauge { title: "Suspicion"; accent: Theme.danger; maxValue: 10 }
            Gauge { title: "Mindset"; accent: Theme.optimism; gloom: Theme.cynicism; ink: "white"; maxValue: 10 }
            Gauge { title: "Steps"; accent: Theme.steps; maxValue: 4 }
        }
    }

    Button {
        objectName: "TopBar"
        width: parent.width
        height: drawer.barHeight
        interactable: false

        Caption {
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: "Tolvane"
            color: Theme.text
            fontSize: 32
            tracking: 0.5
        }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 86
            sprite: "down"
            size: 26
            weight: 3
            ink: Theme.faint
            rotation: 180 * drawer.openness
        }
    }

    // The gauges in small, for when the drawer is shut.
    Row {
        x: 716
        y: (drawer.barHeight - height) / 2
        spacing: 12
        visible: drawer.openness < 1
        opacity: 1 - drawer.openness

        component MiniIcon: Icon { objectName: "MiniIcon"; size: 46; weight: 4; color: "transparent" }

        MiniIcon { sprite: "heart"; ink: Theme.heart }
        MiniIcon { sprite: "suspicion"; ink: Theme.danger }
        MiniIcon { sprite: "mindset"; ink: "white" }
        MiniIcon { sprite: "steps"; ink: Theme.steps }
    }

    IconButton { objectName: "ShowMenu"; x: 4; height: drawer.barHeight; sprite: "menu" }

    Item {
        id: light

        property color color: "transparent"

        objectName: "IncomingLight"
        x: parent.width - 74
        y: drawer.barHeight / 2

        Ring { diameter: 30; outline: Theme.rule }
        Ring { diameter: 62; color: Qt.alpha(light.color, light.color.a * 0.2) }
        Ring { diameter: 30; color: light.color }
    }

    Rule { anchors.top: parent.bottom; width: parent.width }

    Animator {
        id: animator

        property bool open: true

        signal press()

        objectName: "TopWindowAnimator"
        enabled: false
        onPress: open = !open
        states: State { when: !animator.open; name: "Shut"; PropertyChanges { target: drawer; openness: 0 } }
        transitions: Slide { enabled: animator.enabled }
    }
}
