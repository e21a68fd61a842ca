import QtQuick

// The game's mark, on a window that the shell turns white.
Item {
    anchors.fill: parent

    Icon { objectName: "Logo"; anchors.centerIn: parent; sprite: "pulse"; size: 360; weight: 12; ink: Theme.ground; color: "transparent" }
    Rectangle { objectName: "Veil"; anchors.fill: parent; color: Qt.alpha(Theme.ground, 0) }
}
