import QtQuick
import QtQuick.Layouts
import Keltrum

// A paper card with an optional picture, title and message, then its children in a column.
Item {
    id: sheet

    property string art
    property alias title: titleLabel.text
    property alias message: messageLabel.text
    /// Styled for a message built with `RichText`; plain otherwise.
    property alias messageFormat: messageLabel.textFormat
    default property alias content: column.data

    implicitWidth: Theme.sheetWidth
    implicitHeight: column.y + column.implicitHeight + Theme.gapLarge

    Rectangle {
        y: Theme.gapSmall
        width: parent.width
        height: parent.height
        radius: Theme.radiusLarge
        color: Theme.paperEdge
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.paper
    }
    Art {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        width: 144
        height: 144
        name: sheet.art
    }
    ColumnLayout {
        id: column
        x: Theme.gapLarge
        y: sheet.art ? picture.height / 2 + Theme.gapSmall : Theme.gapLarge
        width: parent.width - 2 * x
        spacing: Theme.gap

        Label {
            id: titleLabel
            Layout.fillWidth: true
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textTitle
        }
        // A long message scrolls, so that it never pushes the buttons off the screen.
        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, Theme.longestMessage)
            Layout.bottomMargin: Theme.gapSmall
            visible: messageLabel.text !== ""
            contentHeight: messageLabel.height
            interactive: contentHeight > Theme.longestMessage
            clip: interactive

            Label {
                id: messageLabel
                width: scroller.width
                leftPadding: Theme.gapSmall
                rightPadding: Theme.gapSmall
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                onTextChanged: scroller.contentY = 0
            }
        }
    }
    Rectangle {
        x: parent.width - Theme.gap - width
        y: column.y + scroller.y + scroller.visibleArea.yPosition * scroller.height
        width: 6
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: width / 2
        color: Theme.paperEdge
        visible: scroller.interactive
    }
}
