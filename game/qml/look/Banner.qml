import QtQuick

// A widely spaced caption across the middle of its parent.
Caption {
    width: parent.width
    horizontalAlignment: Text.AlignHCenter
    fontSize: 27
    tracking: 0.3
}
