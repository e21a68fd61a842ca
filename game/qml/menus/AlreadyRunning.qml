import QtQuick

// All that a second copy of the game shows.
Curtain {
    visible: true

    Emblem { id: emblem; x: parent.width / 2; y: parent.height * 0.4; rings: 3 }

    Column {
        y: emblem.y + 380
        width: parent.width
        spacing: 30

        Prose { anchors.horizontalCenter: parent.horizontalCenter; text: "Tolvane is already running."; fontSize: 52 }
        Banner { text: "Your game is in the other window"; tracking: 0.18 }
    }
}
