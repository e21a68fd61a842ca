import QtQuick

// The maker's mark.
Item {
    anchors.fill: parent

    Column {
        property color color: "white"

        objectName: "Logo"
        anchors.centerIn: parent
        opacity: color.a
        spacing: 40

        Icon { anchors.horizontalCenter: parent.horizontalCenter; sprite: "pulse"; size: 220; weight: 8; ink: Theme.sam }
        Caption { horizontalAlignment: Text.AlignHCenter; text: "Tolvane Lab"; color: Theme.text; fontSize: 48; tracking: 0.3 }
    }
}
