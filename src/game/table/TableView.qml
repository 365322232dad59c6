import QtQuick
import Keltrum

// The felt and everything on it.
Item {
    id: view

    required property Item stackLimiter

    GameControl { spriteCard: Qt.size(1.04, 1.5) }
    CameraPositionAdjuster { world: origin }

    Art {
        anchors.fill: parent
        name: "felt"
        // It is rasterised at about the size it is shown, and filtering this many pixels is costly without a GPU.
        smooth: false
    }
    Item {
        id: origin
        objectName: "Table"

        Compute {}
        CardMover {}
        HintDisplay {}
        Finale {}
        TableInput { id: input }

        Item {
            objectName: "Stock"

            DrawCard { id: stock }

            CardArt {
                name: "cards/empty-stock"
                opacity: 0.2
                visible: stock.isEmpty
            }
            HintBorder { objectName: "Stock hint"; visible: stock.isHinted }
        }
        Table {
            stackLimiter: view.stackLimiter
            cardTemplate: CardView {}
            frameTemplate: Item {
                property bool isFoundation

                CardArt { name: parent.isFoundation ? "cards/frame-foundation" : "cards/frame" }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => input.Press(mapToItem(origin, mouse.x, mouse.y))
        onPositionChanged: mouse => input.Move(mapToItem(origin, mouse.x, mouse.y))
        onReleased: mouse => input.Release(mapToItem(origin, mouse.x, mouse.y))
        onCanceled: input.Cancel()
    }
}
