import QtQuick

// One line of typed text.
TextInput {
    clip: true
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    onAccepted: focus = false
    Keys.onEscapePressed: focus = false
}
