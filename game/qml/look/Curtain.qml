import QtQuick

// Covers the whole screen, and lets no tap through to what lies under it.
Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.ground

    MouseArea {
        anchors.fill: parent
        visible: parent.opacity > 0
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
