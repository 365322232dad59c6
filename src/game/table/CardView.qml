import QtQuick
import Keltrum

// Both sides stay loaded, so turning a card over rasterises nothing.
Item {
    id: view

    transform: Scale { origin.x: view.width / 2; xScale: card.widthFactor }

    Card { id: card }

    Rectangle {
        x: 2
        y: 6
        width: parent.width + 2
        height: parent.height
        radius: Theme.gapSmall
        color: Theme.shade
        visible: card.isLifted
    }
    CardArt {
        name: card.value < 0 ? "" : `cards/face-${card.value}`
        visible: card.isFlip
    }
    // A new back is chosen in front of the player. It is one picture for all the cards, rasterised once.
    CardArt {
        name: card.value < 0 ? "" : `cards/back-${card.indexCardBack}`
        visible: !card.isFlip
        asynchronous: false
    }
    HintBorder { visible: card.isHinted }
}
