import QtQuick

// Stands for one reply of a carousel.
Box {
    width: 42
    height: 12
}
