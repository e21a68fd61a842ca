import QtQuick
import Engine

// Offers the chapter that the player has reached, and Clockwork.
Dialog {
    id: chooser

    property int chapter: 0
    readonly property var chapters: [
        { number: "Chapter one", title: "The Signal",
          blurb: "A message from a vanished Hierarch, and a voice that should not be there." },
        { number: "Chapter two", title: "The Surface", blurb: "They told her it was all ash up there." }
    ]

    heading: "Stories"
    closeName: "CloseChooser"

    component Choice: Button {
        id: choice

        property alias kind: caption.text
        property alias title: name.text
        property alias blurb: words.text
        property color accent

        width: parent.width
        height: words.y + words.height + 36

        Box {
            anchors.fill: parent
            color: Theme.tint(Theme.ground, choice.accent, choice.hovered ? 0.18 : 0.08)
            outline: Theme.tint(Theme.rule, choice.accent, 0.4)
        }

        Caption { id: caption; x: 40; y: 36; color: choice.accent }
        Prose { id: name; x: 40; y: 80; fontSize: 52 }
        Prose { id: words; x: 40; y: 162; width: parent.width - 80; color: Theme.quiet; fontSize: 32 }
    }

    Choice {
        objectName: "PickChapter"
        accent: Theme.sam
        kind: chooser.chapters[chooser.chapter].number
        title: chooser.chapters[chooser.chapter].title
        blurb: chooser.chapters[chooser.chapter].blurb
    }

    Choice {
        objectName: "PickSideStory"
        accent: Theme.christina
        kind: "A separate tale"
        title: "Clockwork"
        blurb: "Something wakes in the Junkyard, with no memory and no body to speak of."
    }

    Prose { width: parent.width; text: "Each story keeps your place."; color: Theme.quiet; fontSize: 30 }
}
