pragma Singleton
import QtQuick

// The icons, as outlines on a square grid.
QtObject {
    readonly property real grid: 24

    readonly property string pulse: "M2 12h4l2.5-6 4 12 3-8.5 1.7 2.5H22"
    readonly property string flatline: "M2 12h3l1.2-2.5 1.8 4 1-1.5h13"
    readonly property string flask: "M8.5 2.5h7 M10 2.5V9L3.8 19.2"
        + "a1.5 1.5 0 0 0 1.3 2.3h13.8a1.5 1.5 0 0 0 1.3-2.3L14 9V2.5"
    readonly property string hierarch: "M12 3l9.5 17h-19z M9.4 14.4a2.6 2.6 0 1 0 5.2 0a2.6 2.6 0 1 0-5.2 0"

    readonly property string heart: "M12 20C6 15.5 3 12.5 3 9a4.6 4.6 0 0 1 9-1.3A4.6 4.6 0 0 1 21 9c0 3.5-3 6.5-9 11z"
    readonly property string suspicion: "M2 12q10-12.5 20 0q-10 12.5-20 0z"
        + " M9.4 12a2.6 2.6 0 1 0 5.2 0a2.6 2.6 0 1 0-5.2 0"
    readonly property string mindset: "M8 12a4 4 0 1 0 8 0a4 4 0 1 0-8 0 M12 2.5v2 M12 19.5v2 M2.5 12h2"
        + " M19.5 12h2 M5.3 5.3l1.4 1.4 M17.3 17.3l1.4 1.4 M5.3 18.7l1.4-1.4 M17.3 6.7l1.4-1.4"
    readonly property string steps: pulse
    readonly property string locked: "M6 11h12v9H6z M8.5 11V8a3.5 3.5 0 0 1 7 0v3"

    readonly property string menu: "M2.5 5.5h19 M2.5 12h19 M2.5 18.5h19"
    readonly property string previous: "M15.5 4l-8 8 8 8"
    readonly property string next: "M8.5 4l8 8-8 8"
    readonly property string down: "M4 8.5l8 8 8-8"
    readonly property string close: "M5 5l14 14 M19 5L5 19"
    readonly property string check: "M5 12.5l5 5 9-11"

    readonly property string slash: " M3 3l18 18"
    readonly property string musicOn: "M9 17V6l10-2v11 M4 17a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0-5 0"
        + " M14 15a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0-5 0"
    readonly property string musicOff: musicOn + slash
    readonly property string effectsOn: "M4.5 17h15c-1.5-1.5-2-3-2-7a5.5 5.5 0 0 0-11 0c0 4-.5 5.5-2 7z M10.5 20.5h3"
    readonly property string effectsOff: effectsOn + slash
    readonly property string speaker: "M3 9.5h3.5l5-4.5v14l-5-4.5H3z"
    readonly property string volumeOn: speaker + " M15 9a4.2 4.2 0 0 1 0 6 M17.8 6a8.4 8.4 0 0 1 0 12"
    readonly property string volumeOff: speaker + " M15.5 9.5l5 5 M20.5 9.5l-5 5"

    readonly property string stories: "M12 6.5C10 5 7 4.5 3 4.5v14c4 0 7 .5 9 2 2-1.5 5-2 9-2v-14c-4 0-7 .5-9 2v14"
    readonly property string clock: "M3 12a9 9 0 1 0 18 0a9 9 0 1 0-18 0 M12 7v5l3.5 2"
    readonly property string home: "M3.5 11.5L12 4l8.5 7.5 M6 10v10h12V10"
    readonly property string mail: "M3 6h18v12.5H3z M3 6.5l9 7 9-7"
    readonly property string star: "M12 3.5l2.6 5.6 6.1 .7-4.5 4.2 1.2 6-5.4-3-5.4 3 1.2-6-4.5-4.2 6.1-.7z"
}
