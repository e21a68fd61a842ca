import QtQuick
import Engine

// Running text.
Label {
    color: Theme.text
    font.family: Theme.sans
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(fontSize * 1.4)
}
