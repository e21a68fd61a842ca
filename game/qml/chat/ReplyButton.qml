import QtQuick
import Engine

// The row for a passage's only reply.
Button {
    id: reply

    property bool hierarch: false
    readonly property bool docked: interactable

    objectName: "Reply"
    width: parent ? parent.width : 0
    height: 226
    deadSides: (width - face.width) / 2
    implicitHeight: interactable ? height : chosen.height

    AspectRatioFitter {
        ReplyFace {
            id: face

            button: reply
            hierarch: reply.hierarch
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            height: parent.height - 74
        }
    }

    ReplyArrow { interactable: false }
    ReplyArrow { interactable: false; forward: true }
    ChosenReply { id: chosen; words.text: reply.interactable ? "" : face.text }
}
