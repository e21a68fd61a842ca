import QtQuick

// An arrow beside a reply. It keeps to the bottom, so that it stays under the finger as replies change size.
IconButton {
    property bool forward: false

    objectName: forward ? "Right" : "Left"
    x: forward ? parent.width - width : 0
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 46
    width: 128
    height: 180
    sprite: forward ? "next" : "previous"
    weight: 7
}
