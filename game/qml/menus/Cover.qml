import QtQuick

// The darkness that the title comes out of, and that a game over ends in.
Curtain {
    id: cover

    property bool gameOver

    Column {
        anchors.centerIn: parent
        width: 860
        spacing: 50
        visible: cover.gameOver

        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 520; height: 6; color: Theme.danger }
        Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Game over"; color: Theme.danger; fontSize: 76; tracking: 0.3 }
        Prose { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "The signal is lost.\nReturning to the start of the chapter."; color: Theme.quiet }
    }
}
