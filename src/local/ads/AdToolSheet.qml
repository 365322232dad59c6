import QtQuick
import QtQuick.Layouts
import Keltrum

// A simulated SDK's own screen for developers: sections of plain lines over the app, and a close button.
Dialog {
    id: tool

    // Each { title, lines }; an empty list of lines says so.
    property var sections: []
    signal close

    message: "Simulated SDK screen, for testing only."

    Flickable {
        id: scroller
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 480)
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        clip: interactive

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: Theme.gap

            Repeater {
                model: tool.sections

                DeviceSection {
                    required property var modelData
                    title: modelData.title

                    Repeater {
                        model: modelData.lines.length > 0 ? modelData.lines : ["Nothing yet"]

                        Rectangle {
                            required property string modelData
                            Layout.fillWidth: true
                            implicitHeight: line.implicitHeight + Theme.gapSmall * 2
                            radius: Theme.radius / 2
                            color: Theme.paperShade

                            Label {
                                id: line
                                x: Theme.gap
                                // The sheet's width, not the row's: a row's height must not follow the layout's
                                // passes, or the layout never settles.
                                width: scroller.width - 2 * x
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.modelData
                                font.pixelSize: Theme.textCaption
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }
    PillButton {
        objectName: tool.objectName + " Close"
        Layout.fillWidth: true
        text: "Close"
        onClicked: tool.close()
    }
}
