import QtQuick

// The behaviour of a button; its looks are its children.
Item {
    id: button

    property bool interactable: true
    // How much of each side does not count as the button.
    property real deadSides: 0
    readonly property bool pressed: area.pressed
    readonly property bool hovered: area.containsMouse && interactable

    signal clicked()

    MouseArea {
        id: area

        anchors.fill: parent
        anchors.leftMargin: button.deadSides
        anchors.rightMargin: button.deadSides
        visible: button.interactable
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            button.forceActiveFocus(); // Takes the keyboard from any input field.
            button.clicked();
        }
    }
}
