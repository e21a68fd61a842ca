import QtQuick

// The main scene's screens, from the lowest to the topmost. The shell shows and hides them.
Rectangle {
    anchors.fill: parent
    color: Theme.ground

    Chat { objectName: "Chat"; visible: false }
    StoryChooser { objectName: "StoryChooser" }
    Countdown { objectName: "Countdown" }
    Title { id: title; objectName: "Title" }

    Confirmation {
        objectName: "ConfirmNewGame"
        heading: "Begin again?"
        question: "A new game erases the conversation so far, and every choice you made in it."
        yes: "Start over"
        no: "Keep my game"
    }

    Intro { objectName: "Intro" }
    Logon { objectName: "Logon" }

    Confirmation {
        objectName: "ConfirmReset"
        heading: "Erase everything?"
        question: "You pressed the reset key. It erases your place in every story, and that cannot be undone."
        yes: "Erase"
        no: "Keep my game"
    }

    Cover { objectName: "Cover"; gameOver: !title.visible }
}
