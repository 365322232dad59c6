import QtQuick
import QtQuick.Layouts
import Keltrum

// The code entry view over the dashboard: the address the code went to, six boxes over the hidden field that takes
// the typing, the error line, a busy sign while the server checks, and the "Verified" clip.
Item {
    id: root

    readonly property alias view: view

    objectName: "Verification"
    anchors.fill: parent

    UIView {
        id: view
        showOn: ["verification"]
        hideOn: ["dashboard", "cashout"]
        startsHidden: true
        showPreset: "Zorvo/FromBottom"
        hidePreset: "Zorvo/ToBottom"
    }
    VerificationHandler {
        id: handler
        top: header.titleItem
        body: bodyLabel
        errorText: errorLine
        loading: busy
        loadingAnimator: animator
        verificationView: view
        codeInputField: [box1, box2, box3, box4, box5, box6]
        fakeInputField: hiddenField
        filled: Theme.light
        selected: Theme.greenPale
        unfilled: Theme.paperShade
    }
    LoadingAnimation { id: relay }
    Animator {
        id: animator

        AnimatorState {
            name: "Idle"

            ParallelAnimation {
                PropertyAction { target: verified; property: "opacity"; value: 0 }
                PropertyAction { target: tick; property: "scale"; value: 0.3 }
            }
        }
        AnimatorState {
            name: "Verified"

            SequentialAnimation {
                NumberAnimation { target: verified; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                NumberAnimation {
                    target: tick; property: "scale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutBack
                }
                PauseAnimation { duration: 700 }
                ScriptAction { script: relay.VerifiedAnimationDone() }
            }
        }
        AnimatorTransition { from: "Idle"; to: "Verified"; trigger: "Verified" }
    }

    component CodeBox: AbstractButton {
        id: box

        required property int position
        property color color: Theme.paperShade
        property bool isCaret: false

        objectName: `Code Box ${position + 1}`
        width: 58
        height: 70
        onClicked: handler.OnInputFieldSelected(position)

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: box.color
            border.width: box.isCaret ? 3 : 2
            border.color: box.isCaret ? Theme.green : Theme.paperEdge
        }
        Label {
            anchors.centerIn: parent
            text: box.text
            font.pixelSize: 36
        }
    }

    // The dashboard stays beneath, out of reach.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltDark }
        }

        InputBlocker {}
        Cover { opaque: true }

        // The dashboard's pattern, still.
        Image {
            anchors.fill: parent
            fillMode: Image.Tile
            source: "qrc:/art/dashboard/pattern.svg"
            sourceSize: Qt.size(160, 160)
        }
    }

    Item {
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height

        ViewHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            backButton.objectName: "Verification Back"
            canGoBack: handler.canGoBack
            onBackPressed: handler.OnBackButtonPressed()
        }

        Item {
            id: card
            anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.gap }
            anchors.topMargin: Theme.gapLarge
            height: column.implicitHeight + 2 * Theme.gapLarge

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

            ColumnLayout {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }
                spacing: Theme.gap

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 84
                    height: 84
                    radius: 42
                    color: Theme.green

                    Art { anchors.centerIn: parent; width: 46; height: 46; name: "icons/mail" }
                }
                RichLabel {
                    id: bodyLabel
                    objectName: "Verification Body"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.ink
                    lineHeight: 1.15
                }
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapSmall
                    width: boxes.width
                    height: boxes.height

                    // Beneath the boxes: it takes every key, and a tap on a box gives it the caret.
                    TextInput {
                        id: hiddenField
                        objectName: "Code Field"
                        anchors.fill: parent
                        opacity: 0
                        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                        onTextChanged: handler.OnHiddenTextChanged()
                    }
                    Row {
                        id: boxes
                        spacing: 10

                        CodeBox { id: box1; position: 0 }
                        CodeBox { id: box2; position: 1 }
                        CodeBox { id: box3; position: 2 }
                        CodeBox { id: box4; position: 3 }
                        CodeBox { id: box5; position: 4 }
                        CodeBox { id: box6; position: 5 }
                    }
                }
                Label {
                    id: errorLine
                    objectName: "Verification Error"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "That code did not work. Type the code of the newest mail."
                    color: Theme.redDark
                    font.pixelSize: Theme.textCaption + 2
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Type or paste the 6 digits. A code works once, for a few minutes."
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textCaption + 1
                    font.weight: Font.Medium
                }
            }

            // While the server checks the code.
            Rectangle {
                id: busy
                objectName: "Verification Busy"
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.shade

                InputBlocker {}

                Spinner { anchors.centerIn: parent; color: Theme.light }
            }
            Rectangle {
                id: verified
                objectName: "Verified"
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.paper
                opacity: 0
                visible: opacity > 0

                InputBlocker {}

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Rectangle {
                        id: tick
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 112
                        height: 112
                        radius: 56
                        color: Theme.green
                        scale: 0.3

                        Art { anchors.centerIn: parent; width: 64; height: 64; name: "icons/check" }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Verified"
                        color: Theme.greenDark
                        font.pixelSize: Theme.textTitle
                    }
                }
            }
        }
    }
}
