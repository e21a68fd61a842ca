import QtQuick
import Engine

Toggle {
    id: toggle

    property alias label: words.text

    width: words.x + words.implicitWidth
    height: 110

    Box {
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: 14
        color: toggle.on ? Theme.sam : Theme.ground
        outline: toggle.on || toggle.hovered ? Theme.sam : Theme.quiet

        Icon {
            anchors.centerIn: parent
            visible: toggle.on
            sprite: "check"
            size: 46
            weight: 6
            ink: Theme.ground
        }
    }

    Prose {
        id: words

        x: 88
        anchors.verticalCenter: parent.verticalCenter
        lineHeight: 44
    }
}
