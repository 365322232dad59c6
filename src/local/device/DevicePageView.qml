import QtQuick
import QtQuick.Layouts
import Keltrum

// The page of one of the simulated device's browsers: the page itself, a spinner while it loads, or why it cannot.
Rectangle {
    id: view

    property SimulatedBrowser browser

    component PageText: Text {
        width: parent.width
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.ink
        linkColor: Theme.greenDark
        font.family: Theme.fontFamily
        font.pixelSize: 17
        onLinkActivated: link => view.browser.Follow(link)
    }

    color: Theme.paper
    clip: true

    Flickable {
        id: scroller
        anchors.fill: parent
        visible: view.browser.html !== "" || view.browser.hasForm
        contentHeight: page.height + 2 * Theme.gap
        boundsBehavior: Flickable.StopAtBounds

        // The page's own markup: a browser shows what the page says, links and all. It runs no script; a form's
        // fields are the browser's own.
        Column {
            id: page
            x: Theme.gap
            y: Theme.gap
            width: scroller.width - 2 * Theme.gap
            spacing: Theme.gap

            PageText {
                objectName: "Browser Page"
                text: view.browser.html
                onTextChanged: scroller.contentY = 0
            }
            // Within the page's own margins.
            Column {
                id: form
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                visible: view.browser.hasForm
                spacing: Theme.gap

                Repeater {
                    id: fields
                    model: view.browser.formFields

                    InputField {
                        required property var modelData
                        objectName: `Browser Field ${modelData.name}`
                        width: form.width - form.leftPadding - form.rightPadding
                        placeholder: modelData.placeholder
                        masked: modelData.isPassword
                        onAccepted: submit.send()
                        // Each new page starts with empty fields.
                        Component.onCompleted: text = ""
                    }
                }
                PillButton {
                    id: submit
                    objectName: "Browser Form Button"
                    width: form.width - form.leftPadding - form.rightPadding
                    text: view.browser.formButton
                    onClicked: send()

                    function send() {
                        const values = {}
                        for (let i = 0; i < fields.count; ++i) {
                            const field = fields.itemAt(i)
                            values[field.modelData.name] = field.text
                        }
                        view.browser.Submit(values)
                    }
                }
            }
            PageText {
                visible: text !== ""
                text: view.browser.htmlAfterForm
            }
        }
    }
    Spinner {
        anchors.centerIn: parent
        color: Theme.green
        visible: view.browser.isLoading
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapLarge }
        visible: view.browser.problem !== ""
        spacing: Theme.gap

        Label {
            objectName: "Browser Problem"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: view.browser.problem
            color: Theme.inkSoft
        }
        PillButton {
            Layout.alignment: Qt.AlignHCenter
            visible: view.browser.canRetry
            text: "Try again"
            onClicked: view.browser.Retry()
        }
    }
}
