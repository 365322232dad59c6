import QtQuick
import QtQuick.Layouts
import Keltrum

// One fact of the account details: a small caption above its value.
ColumnLayout {
    property alias caption: captionLabel.text
    readonly property alias label: valueLabel

    Layout.fillWidth: true
    Layout.leftMargin: 4
    Layout.rightMargin: 4
    spacing: 0

    Label {
        id: captionLabel
        Layout.fillWidth: true
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
    }
    Label {
        id: valueLabel
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gapSmall
        wrapMode: Text.WrapAnywhere
    }
}
