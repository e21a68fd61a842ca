import QtQuick

// A card in the middle of a dimmed screen, with a heading and a way to close it.
Curtain {
    default property alias content: column.data
    property alias heading: caption.text
    property alias closeName: close.objectName
    property color accent: Theme.sam

    color: Theme.shade

    Box {
        anchors.centerIn: parent
        width: 960
        height: column.y + column.height + 70
        radius: 40
        color: Theme.panel
        outline: Theme.rule

        Caption { id: caption; x: column.x; y: 60; color: accent; fontSize: 34 }
        IconButton { id: close; anchors.right: parent.right; anchors.rightMargin: 14; y: 18; sprite: "close" }
        Column { id: column; x: 64; y: 160; width: parent.width - 2 * x; spacing: 36 }
    }
}
