import QtQuick

// A text that shows what it is given as it stands, unless asked for styles.
Text {
    property bool styled: false
    property real fontSize: 36

    textFormat: styled ? Text.StyledText : Text.PlainText
    font.pixelSize: fontSize
    font.hintingPreference: Font.PreferNoHinting // Hinting is for one size, and the canvas scales.
    wrapMode: Text.Wrap
}
