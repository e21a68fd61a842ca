import QtQuick
import Engine

// Shown when the last chapter so far has been played.
Dialog {
    heading: "To be continued"
    closeName: "CloseCountdown"

    Item {
        width: parent.width
        height: 420
        clip: true

        // The shell rolls it through its window, whose edges melt into the card.
        Prose {
            objectName: "Epilogue"
            y: (parent.height - height) / 2
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "A tent on a mountainside.\nA rifle within reach.\n\n"
                + "A town that is not on any map,\nand a mother who is not in it yet.\n\n"
                + "Far away, an engineer\nleaves a forbidden channel open.\n\nThank you for staying on the line."
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.hairline
            gradient: Gradient {
                GradientStop { position: 0.02; color: Theme.panel }
                GradientStop { position: 0.2; color: Qt.alpha(Theme.panel, 0) }
                GradientStop { position: 0.8; color: Qt.alpha(Theme.panel, 0) }
                GradientStop { position: 0.98; color: Theme.panel }
            }
        }
    }

    Rule { width: parent.width }
    Prose { objectName: "Heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet }

    Label {
        objectName: "Timer"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "The date is still to be announced."
        color: Theme.sam
        fontSize: text.length > 16 ? 36 : 96
        font.family: Theme.mono
    }
}
