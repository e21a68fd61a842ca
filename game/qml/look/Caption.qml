import QtQuick
import Engine

// A few spaced capitals, as on an instrument panel.
Label {
    property real tracking: 0.18

    color: Theme.quiet
    fontSize: 24
    font.family: Theme.mono
    font.capitalization: Font.AllUppercase
    font.letterSpacing: fontSize * tracking
    leftPadding: horizontalAlignment === Text.AlignHCenter ? font.letterSpacing : 0 // Balances the last letter's.
}
