import QtQuick

// The largest rectangle of a given shape that fits in the middle of its parent.
Item {
    property real aspectRatio: 1

    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    width: parent ? Math.min(parent.width, parent.height * aspectRatio) : 0
    height: width / aspectRatio
}
