import QtQuick

// What Sam has said.
Bubble {
    accent: Theme.sam
    strength: 0.2
    alignRight: true
    barred: false
}
