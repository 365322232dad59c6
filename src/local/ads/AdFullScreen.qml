import QtQuick
import QtQuick.Layouts
import Keltrum

// A simulated full-screen ad: the sponsor's card, a countdown, and the ways out of it that a real one offers.
Item {
    id: screen

    property LocalAdMediation mediation
    readonly property var ad: mediation.ad
    readonly property var faces: [Theme.partyPower, Theme.boost, Theme.felt]
    readonly property var depths: ["#4b37a8", Theme.boostDark, Theme.feltDark]

    onVisibleChanged: if (visible) popIn.restart()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: screen.faces[screen.ad.style ?? 0] }
            GradientStop { position: 1; color: screen.depths[screen.ad.style ?? 0] }
        }

        InputBlocker {}
    }
    // The top bar: what this is, how long it lasts, and the way to close it.
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        Rectangle {
            Layout.preferredHeight: 36
            Layout.preferredWidth: tag.implicitWidth + 2 * Theme.gap
            radius: height / 2
            color: Theme.shade

            Label {
                id: tag
                anchors.centerIn: parent
                text: `Simulated ${(screen.ad.format ?? "").toLowerCase()} ad · ${screen.ad.network ?? ""}`
                color: Theme.light
                font.pixelSize: Theme.textCaption
            }
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "Ad Countdown"
            text: screen.mediation.secondsLeft > 0
                  ? (screen.mediation.isRewardedAd ? `Reward in ${screen.mediation.secondsLeft} s`
                                                   : `${screen.mediation.secondsLeft} s`)
                  : (screen.mediation.hasEarnedReward ? "Reward earned" : "")
            color: Theme.light
            font.pixelSize: Theme.textBody
        }
        IconButton {
            objectName: "Close Ad"
            icon: "close"
            color: Theme.shade
            onClicked: screen.mediation.CloseAd()
        }
    }
    // The creative.
    ColumnLayout {
        id: creative
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapLarge
        spacing: Theme.gap

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 180
            Layout.preferredHeight: 180
            radius: Theme.radiusLarge
            color: Theme.gold
            border { color: Theme.goldLight; width: 6 }
            rotation: -4

            Art {
                anchors.centerIn: parent
                width: 120
                height: 120
                name: "icons/star"
            }
        }
        Label {
            objectName: "Ad Title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: screen.ad.title ?? ""
            color: Theme.light
            font.pixelSize: Theme.textDisplay
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textTitle
            wrapMode: Text.NoWrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: screen.ad.tagline ?? ""
            color: Theme.lightSoft
            font.pixelSize: Theme.textLarge
        }
        PillButton {
            objectName: "Ad Click"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
            Layout.preferredWidth: 280
            kind: PillButton.Gold
            visible: screen.ad.canClick ?? false
            text: "Get it now"
            onClicked: screen.mediation.ClickAd()
        }
    }
    PillButton {
        objectName: "Ad Go Home"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        width: 220
        kind: PillButton.Secondary
        text: "Go home"
        onClicked: screen.mediation.GoHomeFromAd()
    }

    readonly property Animation popIn: NumberAnimation {
        target: creative; property: "scale"; from: 0.8; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack
    }
}
