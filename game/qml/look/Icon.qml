import QtQuick
import Engine.Native

// One of the line drawings of Sprites.qml, in `ink` under the light `color`.
Drawing {
    property string sprite
    property color ink: Theme.text
    property color color: "white"
    property real size: 60
    property real weight: 4.5
    readonly property color stroke: Theme.lit(ink, Qt.alpha(color, 1))

    width: size
    height: size
    opacity: color.a
    svg: `<svg viewBox="0 0 ${Sprites.grid} ${Sprites.grid}">
              <path d="${Sprites[sprite]}" fill="none" stroke="${stroke}" stroke-width="${weight * Sprites.grid / size}"
                    stroke-linecap="round" stroke-linejoin="round"/>
          </svg>`
}
