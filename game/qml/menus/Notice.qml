import QtQuick
import Engine

// A warning about the save, above whatever scene is playing.
Button {
    id: notice

    readonly property color ground: Theme.ground

    z: 1
    x: 24
    y: 140
    width: 1032
    height: message.height + 60
    visible: false

    Box { anchors.fill: parent; color: Theme.tint(Theme.ground, Theme.danger, 0.2); outline: Theme.danger }
    Prose { id: message; objectName: "Message"; x: 36; y: 32; width: parent.width - 150; fontSize: 32 }
    Icon { x: parent.width - 90; y: 30; size: 50; sprite: "close"; visible: notice.interactable }
}
