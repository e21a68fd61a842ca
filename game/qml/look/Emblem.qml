import QtQuick

// The game's mark: a pulse, and the rings that spread from it. The item is the point at their middle.
Item {
    id: emblem

    property alias sprite: icon.sprite
    property color ink: Theme.sam
    property color ground: Theme.ground
    property int rings: 6
    // How far the rings have spread, from 0 to 1.
    property real reach: 1

    Repeater {
        model: emblem.rings

        Ring {
            required property int index
            readonly property real shown: Math.max(0, Math.min(1, (emblem.reach * (emblem.rings + 2) - index) / 3))

            diameter: 280 + 154 * index
            outline: Theme.tint(emblem.ground, emblem.ink, 0.6 * shown / (1 + index))
        }
    }

    Icon { id: icon; anchors.centerIn: parent; sprite: "pulse"; size: 210; weight: 8; ink: emblem.ink }
}
