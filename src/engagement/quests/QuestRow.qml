import QtQuick
import Keltrum

// One quest: its reward in a frame on the left, the task and its progress bar in the middle, and the button on the
// right. A claimed quest fades back behind a green bar, its reward darkened.
Item {
    id: row

    width: parent ? parent.width : 480
    height: 96

    QuestDisplay {
        id: quest

        questClaimButton: questButton
        rewardLoader: loader
        descriptionText: description
        progressText: progress
        progressBar: bar
        backgroundImage: card
        darkenRewardFrameImage: darken
        alphaImages: [frame]
        alphaText: [description, progress]
        progressOverlayFill: overlay
        unclaimedBgColor: Theme.paper
        unclaimedFinishedQuestProgressBarColor: Theme.gold
        unclaimedElementAlpha: 1
        claimedBgColor: Theme.greenPale
        claimedFinishedQuestProgressBarColor: Theme.green
        claimedElementAlpha: 0.55
    }

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.bottomMargin: Theme.gapSmall
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.paperEdge
        border.width: 2

        Rectangle {
            id: frame

            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            radius: Theme.radius - 4
            color: Theme.paperShade

            Item {
                id: rewardRoom

                anchors.centerIn: parent
                width: 64
                height: 64

                RewardLoader { id: loader; questRewardContainer: rewardRoom; disableSortingLayerOverride: true }
            }
            Rectangle {
                id: darken

                anchors.fill: parent
                radius: parent.radius
                color: Theme.shade
                visible: false

                Art { anchors.centerIn: parent; width: 32; height: 32; name: "icons/check" }
            }
        }

        Column {
            anchors.left: frame.right
            anchors.leftMargin: Theme.gap - 4
            anchors.right: button.left
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Label {
                id: description

                width: parent.width
                color: Theme.ink
                font.pixelSize: Theme.textCaption + 3
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Item {
                width: parent.width
                height: 18

                Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.paperShade }
                BarFill { id: gained }
                BarFill { id: previous }
                BarFill { id: overlay; fillAmount: 0 }
                Label {
                    id: progress

                    anchors.centerIn: parent
                    color: Theme.ink
                    font.pixelSize: Theme.textCaption
                    wrapMode: Text.NoWrap
                }
                DeltaProgressBar {
                    id: bar

                    previousProgressFill: previous
                    updatedProgressFill: gained
                    previousProgressColor: Theme.goldDark
                    updatedProgressColor: Theme.gold
                    useUnscaledTime: true
                    deltaFillAnimation: LegacyDeltaAnimation {}
                    completedAnimation: OverlaySolidColorAnimation { overlayFill: overlay; overlayColor: Theme.goldLight; fadeStartsAfterDeltaFill: true }
                }
            }
        }

        AbstractButton {
            id: button

            objectName: "Quest Button"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: Theme.touchTarget
            opacity: interactable || buttonState.sprite === "claimed" ? 1 : Theme.disabledOpacity
            onClicked: quest.OnClaimButtonClicked()

            readonly property var look: ({
                claim: { face: Theme.gold, edge: Theme.goldDark, text: Theme.ink },
                play: { face: Theme.green, edge: Theme.greenDark, text: Theme.light },
                claimed: { face: Theme.paperShade, edge: Theme.paperEdge, text: Theme.inkSoft }
            })[buttonState.sprite] || { face: Theme.paperShade, edge: Theme.paperEdge, text: Theme.inkSoft }

            Rectangle {
                y: Theme.buttonDepth
                width: parent.width
                height: parent.height - y
                radius: Theme.radius
                color: button.look.edge
            }
            Rectangle {
                y: button.pressed ? Theme.buttonDepth - 1 : 0
                width: parent.width
                height: parent.height - Theme.buttonDepth
                radius: Theme.radius
                color: button.look.face

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Art { id: adIcon; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter; name: "icons/ad"; visible: false }
                    Label {
                        id: caption

                        color: button.look.text
                        font.pixelSize: Theme.textBody
                        wrapMode: Text.NoWrap
                    }
                }
                Label {
                    id: claiming

                    anchors.centerIn: parent
                    text: "…"
                    color: button.look.text
                    font.pixelSize: Theme.textButton
                    visible: false
                }
            }
        }
    }

    ClaimButton {
        id: buttonState

        button: button
        buttonText: caption
        loadingText: claiming
        claimableSprite: "claim"
        notClaimableSprite: "play"
        claimedSprite: "claimed"
    }
    QuestClaimButton {
        id: questButton

        claimButton: buttonState
        adIconElements: [adIcon]
    }

    component BarFill: FilledImage {
        anchors.fill: parent

        Rectangle {
            width: parent.width * parent.fillAmount
            height: parent.height
            radius: height / 2
            color: parent.color
            visible: width > 0
        }
    }
}
