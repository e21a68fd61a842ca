import QtQuick

// How every panel opens and shuts.
Transition {
    NumberAnimation { property: "openness"; duration: 320; easing.type: Easing.OutCubic }
}
