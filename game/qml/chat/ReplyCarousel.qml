import QtQuick

// The row for several replies. The shell adds a ReplyOption and a ReplyMark for each.
Item {
    id: carousel

    property bool hierarch: false
    property string shownText
    readonly property real defaultHeight: 186
    readonly property bool docked: !chosen.visible
    readonly property color accent: hierarch ? Theme.hierarch : Theme.sam

    objectName: "Carousel"
    width: parent ? parent.width : 0
    height: defaultHeight
    implicitHeight: docked ? height : chosen.height

    ReplyArrow { z: 1; accent: carousel.accent }
    ReplyArrow { z: 1; accent: carousel.accent; forward: true }

    Row {
        objectName: "Marks"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
        spacing: 14
    }

    ChosenReply { id: chosen; words.text: visible ? carousel.shownText : "" }
}
