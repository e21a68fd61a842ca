import QtQuick

// A question with two answers, shown one at a time like replies.
Dialog {
    property alias question: words.text
    property alias yes: yesButton.label
    property alias no: noButton.label

    closeName: "Dismiss"
    accent: Theme.danger

    Prose { id: words; width: parent.width; bottomPadding: 20 }

    Item {
        width: parent.width
        height: yesButton.height

        ActionButton {
            id: yesButton

            objectName: "Yes"
            anchors.centerIn: parent
            width: 600
            primary: true
            accent: Theme.danger
        }

        ActionButton { id: noButton; objectName: "No"; anchors.centerIn: parent; width: 600; primary: true }
        IconButton { objectName: "Left"; x: -30; sprite: "previous"; weight: 7; accent: Theme.sam }
        IconButton { objectName: "Right"; x: parent.width - width + 30; sprite: "next"; weight: 7; accent: Theme.sam }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        ReplyMark { color: yesButton.visible ? "white" : "gray" }
        ReplyMark { color: noButton.visible ? "white" : "gray" }
    }
}
