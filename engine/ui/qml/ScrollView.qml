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
        onScrollRequested: viewTop => view.contentY = viewTop
    }
}
