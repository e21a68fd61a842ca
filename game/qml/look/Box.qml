import Engine.Native

// The rounded rectangle of which bubbles, buttons and cards are made.
RoundedBox {
    radius: Theme.radius
    outlineWidth: Theme.hairline
}
