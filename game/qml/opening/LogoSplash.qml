import QtQuick

// The maker's mark: a flask with a pulse in it.
Item {
    anchors.fill: parent

    Column {
        property color color: "white"

        objectName: "Logo"
        anchors.centerIn: parent
        width: 800
        opacity: color.a
        spacing: 24

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "flask"
            size: 300
            weight: 7

            Icon { x: 92; y: 148; sprite: "pulse"; size: 116; weight: 7; ink: Theme.sam }
        }

        Banner { text: "Tolvane Lab"; color: Theme.text; fontSize: 48 }
        Banner { text: "presents" }
    }
}
