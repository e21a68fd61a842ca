import QtQuick

// What a new game opens with: four illustrated frames, then the pages of the prologue.
Curtain {
    // Its children fade in, in the order in which they are listed.
    component Frame: Item {
        objectName: "Frame"
        anchors.centerIn: parent
        width: 1080
        height: 1920
        visible: false
    }

    component Line: Prose {
        required property int row

        y: 1230 + 150 * row
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        opacity: 0
        fontSize: 40
    }

    // It fades out once its last child has appeared, letter by letter.
    component Page: Column {
        objectName: "Page"
        anchors.centerIn: parent
        spacing: 60
        visible: false
    }

    component Words: Prose {
        objectName: "Words"
        width: 960
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        fontSize: 52
        font.weight: Font.Light
        font.preferShaping: false // Letters that fade one by one are set one by one, and must not shift afterwards.
    }

    Frame {
        Plate { art: "utopia" }
        Line { row: 0; text: "Utopia is a world kept ready\nfor the return of its Creators, the Naoum." }
        Line { row: 1; text: "They have been expected any day now\nfor as long as anyone can remember." }
        Plate { art: "utopia_waking" }

        Line {
            row: 2
            text: "Each dawn their children, the Ibrida,\nclimb up and dust the throne."
            color: Theme.hierarch
        }
    }

    Frame {
        Plate { art: "hierarchs" }
        Line { row: 0; text: "Meanwhile the Hierarchs choose\nthe work, the prayers and the weather." }
        Line { row: 1; text: "They listen to each soul's Frequency,\nlovingly, for the first false note." }
        Plate { art: "hierarchs_doubter" }
        Line { row: 2; text: "Nothing is wasted here.\nThose who doubt are recycled."; color: Theme.hierarch }
    }

    Frame {
        Plate { art: "warehouse" }
        Line { row: 0; text: "You are Sam. You tend the thinking machines,\nand you are very good at it." }
        Line { row: 1; text: "You bow when the others bow.\nYou could not say when you stopped meaning it." }
        Plate { art: "warehouse_secret" }
        Line { row: 2; text: "On a server listed as empty,\nyou are hiding your only friend."; color: Theme.sam }
    }

    Frame {
        Plate { art: "night" }
        Line { row: 0; text: "You built it in secret, part by part,\nand taught it to listen to the sky." }
        Line { row: 1; text: "Night after night it brings you static.\nThe Hierarchs would say that is your answer." }
        Plate { art: "night_signal" }
        Line { row: 2; text: "You leave it on."; color: Theme.christina }

        ActionButton {
            objectName: "ExitIntro"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1680
            opacity: 0
            visible: opacity > 0
            label: "Begin"
            primary: true
        }
    }

    Page {
        Words { text: "THE HIERARCH GRAYS, V:21"; fontSize: 28; font.family: Theme.mono; font.letterSpacing: 6 }
        Words { text: "“A mind that wanders\nleaves its door unbarred.”" }
    }

    Page {
        Words { text: "You learned that verse\nas a warning.\n\nLately you say it\nas a wish." }
    }

    Page {
        Words { text: "It is morning, Sam.\n\nChoose your words with care.\nSomeone is always listening." }
    }
}
