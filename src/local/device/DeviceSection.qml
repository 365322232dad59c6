import QtQuick
import QtQuick.Layouts
import Keltrum

// One part of the simulated phone on the device panel: a heading, then its rows.
ColumnLayout {
    property alias title: heading.text
    default property alias content: rows.data

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Label {
        id: heading
        Layout.fillWidth: true
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    ColumnLayout {
        id: rows
        Layout.fillWidth: true
        spacing: Theme.gapSmall
    }
}
