pragma Singleton
import QtQuick

// The game's colours and type. Each character's own colour is with the cast.
QtObject {
    readonly property color ground: "#060d12"
    readonly property color panel: "#0c1a22"
    readonly property color rule: "#1d3a47"
    readonly property color text: "#e4f1f5"
    readonly property color quiet: "#86a3ae"
    readonly property color faint: "#3f5964"
    readonly property color shade: Qt.alpha(ground, 0.88)

    readonly property color sam: "#4fd8e8"
    readonly property color christina: "#ffb26b"
    readonly property color hierarch: "#e3c277"
    readonly property color hierarchGround: "#15110a"
    readonly property color danger: "#ff7a66"

    readonly property color heart: "#ff8fb1"
    readonly property color optimism: "#c3a6ff"
    readonly property color cynicism: "#8494b8"
    readonly property color steps: "#8fe3a0"

    readonly property string sans: "Inter"
    readonly property string mono: "JetBrains Mono"

    readonly property real margin: 40
    readonly property real radius: 24
    readonly property real hairline: 2.5

    // An opaque colour, `amount` of the way from `base` to `accent`.
    function tint(base, accent, amount) {
        return Qt.tint(base, Qt.alpha(accent, amount));
    }

    // `ink` seen under coloured `light`; white light leaves it as it is.
    function lit(ink, light) {
        return Qt.rgba(ink.r * light.r, ink.g * light.g, ink.b * light.b, ink.a * light.a);
    }
}
