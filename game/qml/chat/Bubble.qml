import QtQuick

// One message. The shell writes its "Text" and makes it as tall as that needs.
Item {
    id: bubble

    property string speaker
    property color accent
    property bool monospace: false
    property bool hierarch: false
    property bool alignRight: false
    property bool barred: true
    property real strength: 0.12
    property real widthScale: 1
    readonly property alias words: words

    readonly property real gap: 22
    readonly property real nameHeight: speaker ? 44 : 0

    width: parent ? parent.width : 0
    height: 102 + nameHeight + gap
    implicitHeight: height

    Box {
        id: box

        x: bubble.alignRight ? bubble.width - width - Theme.margin : Theme.margin
        y: bubble.gap / 2
        width: Math.max(words.contentWidth, name.contentWidth) + 2 * words.x
        height: bubble.height - bubble.gap
        color: Theme.tint(bubble.hierarch ? Theme.hierarchGround : Theme.ground, bubble.accent, bubble.strength)
        transform: Scale { origin.x: bubble.alignRight ? box.width : 0; xScale: bubble.widthScale }

        Rectangle {
            visible: bubble.barred
            y: Theme.radius
            width: 5
            height: parent.height - 2 * y
            color: bubble.accent
        }

        Caption {
            id: name

            x: words.x
            y: words.y - bubble.nameHeight + 2
            text: bubble.speaker
            color: bubble.accent
            fontSize: 23
            tracking: 0.12
        }

        Prose {
            id: words

            objectName: "Text"
            x: 38
            y: (box.height - height + bubble.nameHeight) / 2 + 1
            width: 790
            height: lineCount * lineHeight
            font.family: bubble.monospace ? Theme.mono : Theme.sans
        }
    }
}
