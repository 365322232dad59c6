import QtQuick
import Keltrum

// The tier information over the streak window, served as "streak/info-window": a paper card over a dimmed screen with
// every tier's badge, name and bonus, how often streak points are collected, and what a day without a game costs.
// The tiers scroll when there are more than fit.
Item {
    id: root
    objectName: "Streak Info Window"
    anchors.fill: parent

    StreakInfoWindow {
        id: info
        tierListContainer: tierList
        missedDayText: missed
        collectIntervalHeaderText: interval
        consumptionPanelDisplay: consumption
        tierInfoDisplayTemplate: tierRow
    }

    Component {
        id: tierRow

        Rectangle {
            id: row
            objectName: "Streak Tier Row"
            width: parent ? parent.width : 0
            height: 76
            radius: Theme.radius
            color: Theme.paperShade

            TierInfoDisplay {
                badgeLoader: badge
                tierTitleText: title
                bonusPanelDisplay: bonus
            }
            BadgeLoader {
                id: badge
                badgeContainer: badgeSlot
            }
            BonusPanelDisplay {
                id: bonus
                bonusText: bonusLabel
                fillImage: bonusFill
                borderImage: bonusBorder
            }

            Item {
                id: badgeSlot
                objectName: "Streak Tier Badge"
                x: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
            }
            Label {
                id: title
                objectName: "Streak Tier Title"
                anchors {
                    left: badgeSlot.right; leftMargin: Theme.gap
                    right: bonusBorder.left; rightMargin: Theme.gapSmall
                    verticalCenter: parent.verticalCenter
                }
                font.pixelSize: Theme.textLarge
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            // The bonus on a pill in the tier's colours: the border behind, the fill (or its picture) inside.
            Rectangle {
                id: bonusBorder
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: bonusLabel.implicitWidth + 2 * Theme.gap
                height: 40
                radius: height / 2

                Rectangle {
                    id: bonusFill

                    property url source

                    anchors { fill: parent; margins: 3 }
                    radius: height / 2

                    Image {
                        anchors.fill: parent
                        source: bonusFill.source
                        visible: status === Image.Ready
                        fillMode: Image.Stretch
                    }
                }
                Label {
                    id: bonusLabel
                    objectName: "Streak Tier Bonus"
                    anchors.centerIn: parent
                    font.pixelSize: Theme.textCaption + 2
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    SortingCanvas {
        anchors.fill: parent
        // Over the streak window and what flies in it; alerts still come above it.
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 30

        Rectangle {
            id: scrim
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}
        }

        Item {
            id: card
            anchors.centerIn: parent

            // Everything in the card but the tiers, whose list takes what room is left.
            readonly property real fixedHeight: heading.height + interval.height + missedBox.height + done.height
                                                + 4 * content.spacing + 2 * Theme.gapLarge

            width: Math.min(parent.width - 2 * Theme.gap, Theme.sheetWidth + 2 * Theme.gap)
            height: Math.min(parent.height - 2 * Theme.gapLarge, fixedHeight + tierList.implicitHeight)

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

            Column {
                id: content
                x: Theme.gapLarge
                y: Theme.gapLarge
                width: parent.width - 2 * x
                spacing: Theme.gap

                Label {
                    id: heading
                    width: parent.width
                    leftPadding: closeButton.width
                    rightPadding: closeButton.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Streak tiers"
                    font.pixelSize: Theme.textTitle
                }
                Label {
                    id: interval
                    objectName: "Streak Collect Interval"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textCaption + 2
                }

                // The tiers, which scroll when the card would not fit on the screen.
                Item {
                    width: parent.width
                    height: scroller.height

                    Flickable {
                        id: scroller
                        width: parent.width
                        height: card.height - card.fixedHeight
                        contentHeight: tierList.implicitHeight
                        interactive: contentHeight > height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        Column {
                            id: tierList
                            objectName: "Streak Tier List"
                            width: scroller.width - (scroller.interactive ? Theme.gap : 0)
                            spacing: Theme.gapSmall
                        }
                    }
                    Rectangle {
                        x: parent.width - width
                        y: scroller.visibleArea.yPosition * scroller.height
                        width: 6
                        height: scroller.visibleArea.heightRatio * scroller.height
                        radius: width / 2
                        color: Theme.paperEdge
                        visible: scroller.interactive
                    }
                }

                // What a day without a game costs: the tier's daily tokens beside the rule.
                Rectangle {
                    id: missedBox
                    width: parent.width
                    height: Math.max(missed.implicitHeight, token.height) + 2 * Theme.gap
                    radius: Theme.radius
                    color: "#fde4e1"
                    border { width: 2; color: "#f3b5ae" }

                    ConsumptionPanelDisplay {
                        id: consumption
                        consumptionText: cost
                        rewardLoader: tokenLoader
                    }
                    RewardLoader {
                        id: tokenLoader
                        questRewardContainer: tokenRoom
                        disableSortingLayerOverride: true
                    }

                    Item {
                        id: token
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52
                        height: 52

                        // The reward items are drawn at their own size; this one is shrunk into its place.
                        Item {
                            id: tokenRoom
                            anchors.centerIn: parent
                            width: 80
                            height: 80
                            scale: token.width / width
                        }
                    }
                    Label {
                        id: cost
                        objectName: "Streak Daily Consumption"
                        anchors { left: token.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                        color: Theme.redDark
                        font.pixelSize: Theme.textTitle
                        wrapMode: Text.NoWrap
                    }
                    Label {
                        id: missed
                        objectName: "Streak Missed Day"
                        anchors {
                            left: cost.right; leftMargin: Theme.gap
                            right: parent.right; rightMargin: Theme.gap
                            verticalCenter: parent.verticalCenter
                        }
                        color: Theme.ink
                        font.pixelSize: Theme.textCaption + 2
                    }
                }

                PillButton {
                    id: done
                    objectName: "Streak Info Done"
                    width: parent.width
                    text: "Got it"
                    onClicked: info.DestroySelf()
                }
            }

            IconButton {
                id: closeButton
                objectName: "Streak Info Close"
                anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
                icon: "close"
                color: Theme.inkSoft
                onClicked: info.DestroySelf()
            }
        }
    }
}
