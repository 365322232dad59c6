import QtQuick
import Keltrum

// The glow around a hinted card. Its picture reaches 8 of a card's 104 units beyond each edge.
CardArt {
    anchors.margins: -parent.width * 8 / 104
    name: "cards/hint"
}
