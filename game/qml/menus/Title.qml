import QtQuick
import Engine

// The opening animation, and the main menu that follows it.
Curtain {
    id: title

    property real progress: 0

    function stage(from, to) {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)));
    }

    Emblem { id: emblem; x: parent.width / 2; y: parent.height / 3; reach: title.stage(0, 0.75) }

    Column {
        y: emblem.y + 400
        width: parent.width
        spacing: 10

        Banner {
            text: "Tolvane"
            color: Theme.text
            opacity: title.stage(0.35, 0.75)
            fontSize: 104
            font.weight: Font.Light
        }

        Banner { text: "Someone is still down there"; opacity: title.stage(0.65, 1); tracking: 0.24 }
    }

    component Menu: Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 500
        spacing: 32
        visible: false
    }

    Menu {
        id: newGameMenu

        objectName: "NewGameMenu"

        ActionButton { objectName: "NewGame"; label: "New game"; primary: true }
    }

    Menu {
        id: continueMenu

        objectName: "ContinueMenu"

        ActionButton { objectName: "Continue"; label: "Continue"; primary: true }
        ActionButton { objectName: "NewGame"; label: "New game" }
    }

    CheckBox {
        objectName: "SkipIntro"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 170
        label: "Skip the intro of a new game"
        visible: newGameMenu.visible || continueMenu.visible
        opacity: newGameMenu.visible ? newGameMenu.opacity : continueMenu.opacity
    }

    Animator {
        id: animator

        objectName: "CanvasAnimator"
        states: State { name: "CanvasAnim"; PropertyChanges { target: title; progress: 1 } }
        transitions: Transition {
            SequentialAnimation {
                NumberAnimation { property: "progress"; duration: 1800 }
                ScriptAction { script: animator.finished() }
            }
        }
    }
}
