import QtQuick

// What the player agrees to on the first run.
Curtain {
    component Point: Item {
        property alias sprite: icon.sprite
        property alias text: words.text

        width: parent.width
        height: words.height

        Icon { id: icon; ink: Theme.sam }
        Prose { id: words; x: 96; width: parent.width - x }
    }

    Column {
        anchors.centerIn: parent
        width: 880
        spacing: 48

        Item {
            width: parent.width
            height: 440

            Emblem { anchors.centerIn: parent; rings: 2 }
        }

        Banner { text: "Before you connect"; color: Theme.text; fontSize: 48; tracking: 0.2; bottomPadding: 20 }
        Point { sprite: "clock"; text: "Tolvane unfolds in real time. Some answers take seconds, and some take hours." }
        Point { sprite: "effectsOn"; text: "Close the game whenever you like. A notification will call you back." }
        Point { sprite: "locked"; text: "Your place is saved after every line, and stays on this device." }

        Row {
            topPadding: 30
            spacing: 24

            component Link: ActionButton { width: 428; height: 110; fontSize: 28 }

            Link { objectName: "TermsOfService"; label: "Terms of service" }
            Link { objectName: "PrivacyPolicy"; label: "Privacy policy" }
        }

        CheckBox {
            objectName: "Accept"
            anchors.horizontalCenter: parent.horizontalCenter
            label: "I have read and accept both"
        }

        // The button's outline waits for it.
        Box {
            width: parent.width
            height: button.height
            outline: Theme.panel

            Banner { anchors.centerIn: parent; text: button.label; color: Theme.faint; fontSize: 36; tracking: 0.18 }

            ActionButton {
                id: button

                objectName: "AcceptAndContinue"
                width: parent.width
                opacity: 0
                label: "Continue"
                primary: true
            }
        }
    }
}
