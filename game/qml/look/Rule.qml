import QtQuick

// A hairline. Not a Rectangle: the renderer takes one of those to be opaque and does not redraw it when
// something moves beneath, which wears away a line that covers no pixel whole.
Box {
    width: Theme.hairline
    height: Theme.hairline
    radius: 0
    color: Theme.rule
}
