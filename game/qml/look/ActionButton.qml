import QtQuick
import Engine

// A menu's button; the `primary` one is filled.
Button {
    id: button

    property alias label: caption.text
    property alias fontSize: caption.fontSize
    property bool primary: false
    property color accent: Theme.sam
    readonly property real glow: pressed ? 0.3 : hovered ? 0.12 : 0

    width: 680
    height: 132

    Box {
        anchors.fill: parent
        color: button.primary ? Theme.tint(button.accent, "white", button.glow)
                              : Theme.tint(Theme.ground, button.accent, button.glow / 2)
        outline: button.primary ? "transparent" : Theme.tint(Theme.rule, button.accent, button.glow * 2)
    }

    Caption {
        id: caption

        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        color: button.primary ? Theme.ground : Theme.text
        fontSize: 36
        font.bold: button.primary
    }
}
