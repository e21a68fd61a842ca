import QtQuick
import Engine

// The popup window, which rises over the chat while a Hierarch speaks.
Item {
    id: channel

    property real openness: 0

    Curtain { visible: channel.openness > 0; color: Theme.ground; opacity: 0.78 * channel.openness }

    Item {
        y: channel.height - height * channel.openness
        width: channel.width
        height: Math.max(1120, channel.height - 450)
        visible: channel.openness > 0

        Box {
            width: parent.width
            height: parent.height + 2 * radius
            radius: 60
            color: Theme.hierarchGround
            outline: Theme.hierarch
        }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            size: 92
            sprite: "hierarch"
            weight: 4
            ink: Theme.hierarch
        }

        Caption {
            y: 128
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Hierarch channel"
            color: Theme.hierarch
            tracking: 0.36
        }

        Rule {
            x: Theme.margin
            anchors.bottom: messages.top
            width: parent.width - 2 * x
            color: Theme.tint(Theme.hierarchGround, Theme.hierarch, 0.3)
        }

        ScrollView {
            id: messages

            objectName: "PopupWindow"
            anchors.fill: parent
            anchors.topMargin: 180
            padding: 20
        }
    }

    Animator {
        id: animator

        property bool active: false

        objectName: "PopupAnimator"
        states: State { when: animator.active; name: "Open"; PropertyChanges { target: channel; openness: 1 } }
        transitions: Slide { enabled: animator.enabled }
    }
}
