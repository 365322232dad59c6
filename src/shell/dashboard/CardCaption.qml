import QtQuick
import Keltrum

// The two lines of a dashboard card: what is the case, and what it means.
Column {
    property alias title: titleLabel.text
    property alias detail: detailLabel.text

    spacing: 2

    Label {
        id: titleLabel
        width: parent.width
        color: Theme.ink
        font.pixelSize: Theme.textBody
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textCaption
    }
    Label {
        id: detailLabel
        width: parent.width
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
