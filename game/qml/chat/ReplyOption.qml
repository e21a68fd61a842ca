import QtQuick
import Engine

// One reply of a ReplyCarousel, which is its parent.
Button {
    id: option

    objectName: "Reply"
    anchors.fill: parent
    deadSides: (width - face.width) / 2 // A tap on a spent arrow must not send the reply.
    onClicked: parent.shownText = face.text

    AspectRatioFitter {
        ReplyFace {
            id: face

            button: option
            hierarch: option.parent !== null && option.parent.hierarch
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            height: parent.height - 74
        }
    }
}
