import QtQuick

// The frame that a reply settles into once it is chosen: Sam's bubble, sized by its own words.
PlayerBubble {
    objectName: "Image"
    visible: false
    height: 52 + words.height + gap
    words.objectName: "Chosen"
    words.fontSize: 36
}
