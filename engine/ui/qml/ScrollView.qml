import QtQuick
import Engine.Native

// A scrolling column whose rows come from C++.
Flickable {
    id: view

    readonly property alias rows: stack
    property alias padding: stack.padding

    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 9000
    flickDeceleration: 4500
    topMargin: -stack.contentTop
    contentHeight: stack.contentBottom

    RowStack {
        id: stack

        width: view.width
        viewTop: view.contentY
        viewHeight: view.height
        onScrollRequested: viewTop => {
            wheel.ahead = 0;
            view.contentY = viewTop;
        }
    }

    // Flickable makes a flick of each turn of the wheel, too short when slow and wayward when fast.
    MouseArea {
        id: wheel

        readonly property real unitsPerNotch: 240
        readonly property real sharePerFrame: 0.3
        // The way that the view has yet to go.
        property real ahead: 0

        parent: view
        anchors.fill: parent
        visible: view.interactive
        acceptedButtons: Qt.NoButton
        onWheel: turn => {
            view.cancelFlick();
            ahead -= turn.angleDelta.y / 120 * unitsPerNotch;
        }

        FrameAnimation {
            running: wheel.ahead !== 0
            onTriggered: {
                const step = Math.abs(wheel.ahead) < 2 ? wheel.ahead : wheel.ahead * wheel.sharePerFrame;
                wheel.ahead -= step;
                view.contentY = Math.max(stack.contentTop, Math.min(view.contentY + step, stack.contentBottom - view.height));
            }
        }
    }
}
