import QtQuick

// Holds the states and transitions that move other items. Its booleans are properties, its triggers
// are signals, and its transitions follow `enabled`.
Item {
    // For an animation's end event.
    signal finished()
}
