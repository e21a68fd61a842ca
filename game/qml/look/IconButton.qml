import QtQuick
import Engine

// An icon with room around it for a finger.
Button {
    id: button

    property alias sprite: icon.sprite
    property alias weight: icon.weight
    property color accent: Theme.quiet

    width: 130
    height: 130

    Icon {
        id: icon

        anchors.centerIn: parent
        ink: !button.interactable ? Theme.faint : button.hovered ? Theme.text : button.accent
    }
}
