import QtQuick
import Engine

// The engineer's readouts at the foot of the side menu: what is scheduled, and when.
Box {
    id: panel

    property real openness: 0

    y: parent.height - (height + Theme.margin) * openness
    height: readouts.height + 2 * readouts.y
    color: Theme.ground
    outline: Theme.rule

    component Readout: Label {
        width: parent.width
        color: Theme.quiet
        fontSize: 23
        font.family: Theme.mono
    }

    Column {
        id: readouts

        x: 30
        y: 30
        width: parent.width - 2 * x
        spacing: 20

        Caption { text: "Diagnostics" }
        Readout { objectName: "NextDialogTime" }

        Row {
            Readout { width: implicitWidth; text: "Reminder: " }
            Readout { objectName: "ReminderTime"; width: implicitWidth; text: "none" }
        }

        Readout { objectName: "LastNotification"; visible: text !== "" }

        Item {
            width: parent.width
            height: 84

            Readout { anchors.verticalCenter: parent.verticalCenter; text: "Font size" }

            Box {
                x: 170
                width: 150
                height: parent.height
                radius: 16
                outline: field.activeFocus ? Theme.sam : Theme.rule

                InputField {
                    id: field

                    objectName: "FontSize"
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    maximumLength: 4
                    color: Theme.text
                    selectionColor: Theme.rule
                    font.family: Theme.mono
                    font.pixelSize: 30
                }
            }

            ActionButton {
                objectName: "ApplyFontSize"
                anchors.right: parent.right
                width: 310
                height: parent.height
                label: "Reload"
                fontSize: 28
            }
        }
    }

    Animator {
        id: animator

        property bool on: false

        objectName: "CompanionAnimator"
        states: State { when: animator.on; name: "Open"; PropertyChanges { target: panel; openness: 1 } }
        transitions: Slide { enabled: animator.enabled }
    }
}
