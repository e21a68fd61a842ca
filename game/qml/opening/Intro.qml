import QtQuick

// The frames and the prologue of a new game.
Curtain {
    Item {
        objectName: "Frame"
        anchors.fill: parent
        visible: false

        Prose { anchors.centerIn: parent; opacity: 0; text: "Utopia, in the Naoum Galaxy." }
        ActionButton { objectName: "ExitIntro"; x: 200; y: parent.height - 300; opacity: 0; label: "Wake up"; primary: true }
    }

    Column {
        objectName: "Page"
        anchors.centerIn: parent
        visible: false

        Prose { objectName: "Words"; width: 860; text: "You are Sam." }
    }
}
