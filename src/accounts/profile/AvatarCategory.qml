import QtQuick
import Keltrum

// The avatars of one category as a grid of tiles under the category's name, centred in the width it is given.
Column {
    id: list

    property alias handler: handler
    property int tileSize: 92

    spacing: Theme.gapSmall

    Label {
        id: label
        width: list.width
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption + 2
        font.letterSpacing: 1
    }
    Grid {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        columns: Math.max(1, Math.floor((list.width + spacing) / (list.tileSize + spacing)))
        spacing: Theme.gap
    }

    AvatarCategoryList {
        id: handler
        userAvatarTemplate: Component { AvatarTile { width: list.tileSize; height: list.tileSize } }
        categoryLabelEntry: label
        categoryLabelText: label
        listContent: content
    }
}
