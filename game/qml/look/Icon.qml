import QtQuick
import Engine.Native

// One of the line drawings of Sprites.qml, in `ink` under the light `color`.
Stencil {
    property string sprite
    property real size: 60
    property real weight: 4.5

    width: size
    height: size
    ink: Theme.text
    svg: `<svg viewBox="0 0 ${Sprites.grid} ${Sprites.grid}">
              <path d="${Sprites[sprite]}" fill="none" stroke="white" stroke-width="${weight * Sprites.grid / size}"
                    stroke-linecap="round" stroke-linejoin="round"/>
          </svg>`
}
