import QtQuick
import Engine

// The drawer at the side of the chat, and its companion panel.
Item {
    id: menu

    property real openness: 0
    readonly property real drawerWidth: 800

    visible: openness > 0

    Curtain { visible: true; color: Theme.shade; opacity: menu.openness }
    Button { objectName: "ShowMenu"; x: menu.drawerWidth; width: parent.width - x; height: parent.height }

    component Switch: Button {
        id: control

        property alias label: caption.text
        property alias sprite: icon.sprite
        readonly property bool off: sprite.endsWith("Off")

        width: 226
        height: 210

        Box {
            anchors.fill: parent
            color: Theme.tint(Theme.ground, Theme.sam, control.off ? 0 : control.hovered ? 0.2 : 0.12)
            outline: control.off ? Theme.rule : Theme.tint(Theme.rule, Theme.sam, 0.5)
        }

        Icon {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            y: 38
            size: 76
            ink: control.off ? Theme.quiet : Theme.sam
        }

        Caption { id: caption; y: 140; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }

    component Entry: Button {
        id: entry

        property alias label: words.text
        property alias sprite: icon.sprite

        width: menu.drawerWidth
        height: 140

        Rectangle { anchors.fill: parent; visible: entry.hovered; color: Theme.tint(Theme.panel, Theme.sam, 0.08) }
        Rule { x: Theme.margin; width: parent.width - 2 * x }
        Icon { id: icon; x: 56; anchors.verticalCenter: parent.verticalCenter; ink: Theme.quiet }
        Prose { id: words; x: 156; y: 46; fontSize: 40 }
    }

    Rectangle {
        x: (menu.openness - 1) * width
        width: menu.drawerWidth
        height: parent.height
        color: Theme.panel

        Caption { x: Theme.margin; y: 44; text: "Sound" }

        Row {
            x: Theme.margin
            y: 104
            spacing: 21

            Switch { objectName: "MusicSwitch"; label: "Music"; sprite: "musicOn" }
            Switch { objectName: "EffectsSwitch"; label: "Effects"; sprite: "effectsOn" }
            Switch { objectName: "VolumeSwitch"; label: "Volume"; sprite: "volumeOn" }
        }

        Column {
            y: 364

            Entry { objectName: "Stories"; label: "Stories"; sprite: "stories" }
            Entry { objectName: "MainMenu"; label: "Main menu"; sprite: "home" }
            Entry { objectName: "Contact"; label: "Contact"; sprite: "mail" }
            Entry { objectName: "Rate"; label: "Rate"; sprite: "star" }
        }

        Rule { x: parent.width; height: parent.height }
    }

    CompanionPanel {
        x: Theme.margin + (menu.openness - 1) * menu.drawerWidth
        width: menu.drawerWidth - 2 * Theme.margin
    }

    Animator {
        id: animator

        property bool on: false

        objectName: "MenuAnimator"
        states: State { when: animator.on; name: "Open"; PropertyChanges { target: menu; openness: 1 } }
        transitions: Slide { enabled: animator.enabled }
    }
}
