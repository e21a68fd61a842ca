import QtQuick

// What the player agrees to on the first run.
Curtain {
    Column {
        anchors.centerIn: parent
        width: 860
        spacing: 40

        Icon { sprite: "pulse"; size: 140; weight: 7; ink: Theme.sam }
        Caption { text: "Before you connect"; color: Theme.text; fontSize: 48 }

        Prose {
            width: parent.width
            color: Theme.quiet
            text: "Tolvane unfolds in real time. Some messages take seconds to arrive and some take hours; a notification calls you back.\n\n"
                + "Your progress is kept on this device."
        }

        ActionButton { objectName: "TermsOfService"; width: parent.width; label: "Terms of service" }
        ActionButton { objectName: "PrivacyPolicy"; width: parent.width; label: "Privacy policy" }
        CheckBox { objectName: "Accept"; label: "I have read and accept both" }
        ActionButton { objectName: "AcceptAndContinue"; width: parent.width; label: "Continue"; primary: true; opacity: 0 }
    }
}
