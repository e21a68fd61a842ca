import QtQuick

// All that a second copy of the game shows.
Curtain {
    visible: true

    Prose { anchors.centerIn: parent; text: "Tolvane is already running."; fontSize: 44 }
}
