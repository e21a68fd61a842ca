import QtQuick
import Engine.Native

// A picture of an intro frame, or a detail that appears on it later. Its file is read when it first shows.
Drawing {
    required property string art

    x: 120
    y: 110
    width: 840
    height: 1040
    opacity: 0
    file: `:/art/${art}.svg`
}
