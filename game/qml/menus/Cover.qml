import QtQuick

// The darkness that the title comes out of, and that a game over ends in.
Curtain {
    id: cover

    property bool gameOver

    Item {
        anchors.fill: parent
        visible: cover.gameOver

        Emblem {
            id: emblem

            x: parent.width / 2
            y: parent.height * 0.4
            sprite: "flatline"
            ink: Theme.danger
            rings: 3
        }

        Column {
            y: emblem.y + 380
            width: parent.width
            spacing: 40

            Banner { text: "Game over"; color: Theme.danger; fontSize: 76 }

            Prose {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "The signal is lost.\nReturning to the start of the chapter."
                color: Theme.quiet
            }
        }
    }
}
