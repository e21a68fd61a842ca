import QtQuick

// What a reply looks like while it waits to be chosen.
Item {
    id: face

    required property var button
    property bool hierarch: false
    readonly property alias text: words.text
    readonly property color accent: hierarch ? Theme.hierarch : Theme.sam
    readonly property color ground: hierarch ? Theme.hierarchGround : Theme.ground

    width: 824
    opacity: button.interactable ? 1 : 0

    Box {
        objectName: "Light"

        property real duration: 0.35

        anchors.fill: parent
        radius: Theme.radius + 12
        color: Qt.alpha(Theme.tint(face.ground, face.accent, 0.12), 0)
    }

    Box {
        objectName: "Glow"
        anchors.fill: parent
        anchors.margins: 11
        color: Theme.tint(face.ground, face.accent, face.button.pressed ? 0.4 : face.button.hovered ? 0.28 : 0.2)
        outline: face.accent
    }

    Prose {
        id: words

        objectName: "Text"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        width: 730
        height: lineCount * lineHeight
        horizontalAlignment: Text.AlignHCenter
    }
}
