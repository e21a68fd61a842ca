import QtQuick

// A button that each tap turns on or off.
Button {
    property bool on: false

    signal toggled()

    onClicked: {
        on = !on;
        toggled();
    }
}
