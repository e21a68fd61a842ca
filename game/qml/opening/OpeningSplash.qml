import QtQuick

// The game's mark, on a window that the shell turns white. It stands where the title will show it.
Item {
    anchors.fill: parent

    Item {
        property color color: "transparent"

        objectName: "Logo"
        anchors.fill: parent
        opacity: color.a

        Emblem { x: parent.width / 2; y: parent.height / 3; ink: Theme.rule; ground: "white"; rings: 3 }

        Banner {
            y: parent.height / 3 + 400
            text: "Tolvane"
            color: Theme.ground
            fontSize: 104
            font.weight: Font.Light
        }
    }

    Item {
        id: veil

        property color color: Qt.alpha(Theme.ground, 0)

        objectName: "Veil"

        // A wide window is white beside the canvas too.
        Rectangle { parent: veil.Window.contentItem; anchors.fill: parent; color: veil.color }
    }
}
