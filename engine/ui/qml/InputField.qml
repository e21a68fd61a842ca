import QtQuick

// One line of typed text.
TextInput {
    clip: true
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    onAccepted: focus = false
    onVisibleChanged: focus = false
    Keys.onEscapePressed: focus = false
}
