import QtQuick
import Keltrum

// Text in the app's font. It is always plain, so nothing a server or a player sends can be taken for markup.
Text {
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    font.weight: Font.Bold
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
