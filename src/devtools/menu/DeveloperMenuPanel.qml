import QtQuick
import QtQuick.Layouts
import Keltrum

// The developer menu: a scrolling sheet of sections over the dimmed app, the outcome of the last operation at its
// foot, and the tools that its entries use.
Item {
    id: root

    objectName: "Developer Menu"
    anchors.fill: parent

    DeveloperMenu { id: menu }
    ZorvoSdkCheats {
        id: cheats
        onFinishedReward: menu.ShowLine("The reward sequence has finished")
    }
    CrashTester { delaySeconds: -1 }

    // Below the alerts, so that a cheat's "Oops!" shows over the menu; above everything else.
    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Alert
        sortingOrder: -1

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}
            MouseArea {
                anchors.fill: parent
                onClicked: menu.CloseMenu()
            }
        }

        Item {
            id: sheet

            anchors { fill: parent; margins: Theme.gapLarge; topMargin: Theme.toolbarHeight; bottomMargin: Theme.toolbarHeight }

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

                MouseArea { anchors.fill: parent }
            }

            RowLayout {
                id: header

                anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.gap }

                Label {
                    Layout.fillWidth: true
                    leftPadding: Theme.gapSmall
                    text: "Developer menu"
                    font.pixelSize: Theme.textTitle
                }
                IconButton {
                    objectName: "Close Developer Menu"
                    icon: "close"
                    color: Theme.paperShade
                    onClicked: menu.CloseMenu()
                }
            }

            Flickable {
                id: scroller

                objectName: "Developer Menu Entries"
                anchors {
                    top: header.bottom; bottom: outcomeLine.top; left: parent.left; right: parent.right
                    margins: Theme.gap
                }
                clip: true
                contentHeight: sections.implicitHeight
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: sections

                    width: scroller.width
                    spacing: Theme.gap

                    Repeater {
                        model: menu.sections

                        ColumnLayout {
                            required property var modelData

                            Layout.fillWidth: true
                            spacing: Theme.gapSmall

                            Label {
                                leftPadding: Theme.gapSmall
                                text: modelData.title
                                color: Theme.inkSoft
                                font.pixelSize: Theme.textCaption
                                font.capitalization: Font.AllUppercase
                            }
                            Repeater {
                                model: modelData.entries

                                SettingRow {
                                    required property var modelData

                                    Layout.fillWidth: true
                                    implicitHeight: Theme.buttonHeight + Theme.gapSmall
                                    text: modelData.label
                                    onClicked: menu.Run(modelData.index)

                                    RowChevron {}
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "Level Complete Buttons"

                        Layout.fillWidth: true
                        spacing: Theme.gapSmall

                        Label {
                            leftPadding: Theme.gapSmall
                            text: "Level complete buttons"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption
                            font.capitalization: Font.AllUppercase
                        }
                        PillButton {
                            id: twoGames

                            Layout.fillWidth: true
                            kind: PillButton.Gold
                            text: "Two level completes"
                            onClicked: twoGamesCheat.OnPressed()

                            LevelCompleteCheatButton {
                                id: twoGamesCheat
                                numLevelCompletes: 2
                                buttonsToDisable: [twoGames, fakeGame]
                                onFinished: menu.ShowLine("Two level completes have finished")
                            }
                        }
                        PillButton {
                            id: fakeGame

                            Layout.fillWidth: true
                            kind: PillButton.Secondary
                            text: "Fake: tier 2, 150 points, quest 1 to 3"
                            onClicked: fakeGameCheat.OnPressed()

                            LevelCompleteCheatButton {
                                id: fakeGameCheat
                                useRealLevelComplete: false
                                celebrationLevel: 2
                                tierLevel: 2
                                fakePointAmount: 150
                                oldQuestProgress: 1
                                newQuestProgress: 3
                                questMaxProgress: 5
                                currentStreakPoints: 40
                                buttonsToDisable: [twoGames, fakeGame]
                                onFinished: menu.ShowLine("The fake level complete has finished")
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: outcomeLine

                objectName: "Developer Menu Outcome"
                anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.gap }
                height: Math.max(Theme.touchTarget, outcomeText.implicitHeight + Theme.gap)
                radius: Theme.radius
                color: menu.outcomeFailed ? Theme.red : menu.outcome ? Theme.green : Theme.paperShade

                Behavior on color { ColorAnimation { duration: Theme.quick } }

                Label {
                    id: outcomeText

                    objectName: "Developer Menu Outcome Text"
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    verticalAlignment: Text.AlignVCenter
                    text: menu.outcome || "Pick an operation"
                    color: menu.outcome ? Theme.light : Theme.inkSoft
                    font.pixelSize: Theme.textBody
                }
            }
        }

        Item {
            id: emulatorWindow

            objectName: "Emulator Window"
            anchors.fill: parent

            EmulatorConfigHandler {
                id: emulator
                ipAddressField: address
                configPopup: emulatorWindow
                // It also finishes on its first frame, hidden, before anyone has chosen.
                onConfigFinished: if (emulatorWindow.visible) menu.ShowLine("The emulator setting is made")
            }
            Dialog {
                visible: true
                title: "Backend emulator"
                message: "Send server calls to a backend emulator on this network?"

                InputField {
                    id: address
                    objectName: "Emulator Address"
                    Layout.fillWidth: true
                    label: "Emulator address"
                    text: "127.0.0.1"
                }
                PillButton {
                    Layout.fillWidth: true
                    text: "Emulate"
                    onClicked: emulator.OnEmulatePressed()
                }
                PillButton {
                    Layout.fillWidth: true
                    kind: PillButton.Secondary
                    text: "Do not emulate"
                    onClicked: emulator.OnDoNotEmulatePressed()
                }
            }
        }
    }
}
