import QtQuick
import Keltrum

// The home screen: the balance, party power, the multiplier, play and cash-out, and room for the panels that come
// with later features. Components are created in the order they stand here, and the manager needs the others.
Item {
    id: scene
    objectName: "Dashboard Scene"

    SoundEffectsPlayer {}
    SceneUnloader { request: "OnUnloadDashboard"; reply: "OnDashboardUnloaded" }
    SceneLoader { id: loadingScreen; sceneName: "loading"; makeActive: false }
    WebpageBrowser { id: browser }
    UIController { id: controller; dashboard: dashboardView; background: backgroundView; auth: accounts.view; verification: verification.view }
    // Requests made in a game run here, once the dashboard is the active scene.
    CashOutFlow { uiController: controller }
    SignInFlow { uiController: controller }

    Item {
        objectName: "Background"
        anchors.fill: parent

        UIView { id: backgroundView; showOn: ["dashboard"] }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felt }
                GradientStop { position: 1; color: Theme.feltDark }
            }
        }
        // The scroller shows the pattern through a moving copy, and gives it back to this image, still, when it stops.
        Image {
            id: pattern
            anchors.fill: parent
            clip: true
            fillMode: Image.Tile
            sourceSize: Qt.size(patternTile, patternTile)

            readonly property int patternTile: 160

            RawImageUvScroller {
                target: pattern
                textureToScroll: "qrc:/art/dashboard/pattern.svg"
                uvRect: Qt.rect(0, 0, pattern.width / pattern.patternTile, pattern.height / pattern.patternTile)
                scrollSpeed: Qt.point(0.02, 0.012)
            }
        }
        // Shades the strip under the notch and the system bar, so that their icons stay readable over the pattern.
        Rectangle {
            objectName: "Notch Shade"
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.shade }
                GradientStop { position: 1; color: "transparent" }
            }

            SafeAreaInverted {}
        }
    }

    Item {
        id: main
        objectName: "Dashboard"
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height

        UIView { id: dashboardView; showOn: ["dashboard"]; hideOn: ["auth", "account", "cashout"] }

        // Behind everything else on the dashboard, around the logo.
        Art {
            anchors.centerIn: hero
            width: 460
            height: 460
            name: "dashboard/glow"
            detail: 0.25
        }

        Item {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            height: Theme.touchTarget

            // The player's avatar.
            AbstractButton {
                id: account
                objectName: "Account Button"
                width: Theme.touchTarget
                height: Theme.touchTarget
                scale: pressed ? 0.92 : 1
                onClicked: manager.OnAccountSettingsButtonPressed()

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                AvatarTile { id: accountAvatar; objectName: "Account Avatar"; anchors.fill: parent; pressable: false }
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom; margins: -2 }
                    width: 22
                    height: 22
                    radius: width / 2
                    color: Theme.ink
                    border { width: 2; color: Theme.paper }
                    visible: !account.interactable

                    Art { anchors.centerIn: parent; width: 13; height: 13; name: "icons/lock" }
                }
            }
            BalancePill {
                id: balance
                anchors { left: account.right; leftMargin: Theme.gapSmall; right: notificationCentre.left; rightMargin: Theme.gapSmall }
                visible: false
            }
            NotificationCentreButton {
                id: notificationCentre
                anchors.right: parent.right
                width: Theme.touchTarget
                height: Theme.touchTarget
                onClicked: messages.manager.OnNotificationCenterButtonPressed()
            }
        }

        Item {
            id: statusRow
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; margins: Theme.gap }
            height: 58

            PartyPowerBar {
                id: partyPower
                anchors { left: parent.left; right: boostBadge.visible ? boostBadge.left : parent.right; rightMargin: Theme.gap }
                anchors.verticalCenter: parent.verticalCenter
                fill: manager.partyPowerFill
                visible: false
                onInfoPressed: manager.OnToggleWindowButtonPressed(partyPowerInfo)
            }
            MultiplierBadge {
                id: boostBadge
                objectName: "Multiplier Badge"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: false
            }
        }

        // The logo stands in the middle of whatever room the panels below leave it, and shrinks into that room when
        // many panels take the rest.
        Item {
            id: hero
            anchors { left: parent.left; right: parent.right; top: statusRow.bottom; bottom: lower.top }

            Item {
                anchors { fill: parent; margins: Theme.gap }

                Column {
                    id: title
                    objectName: "Logo"
                    // The carousel takes the logo's room while it shows.
                    visible: !carousel.showing

                    ScaleToFitInsideParent { maxScale: 1 }

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 180
                        source: "qrc:/art/logo.svg"
                        sourceSize.width: Math.ceil(width * Stage.pixelRatio)

                        FlexibleSpriteImage {}
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Keltrum"
                        color: Theme.gold
                        font.pixelSize: Theme.textDisplay - 6
                        style: Text.Raised
                        styleColor: Theme.feltDark
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "SOLITAIRE"
                        color: Theme.light
                        font.pixelSize: Theme.textBody
                        font.letterSpacing: Theme.gapSmall
                    }
                }
            }
        }

        CrossPromotionPanel {
            id: carousel

            anchors { fill: hero; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: Theme.gapSmall }
        }

        Column {
            id: lower
            anchors { left: parent.left; right: parent.right; bottom: footer.top; margins: Theme.gap }
            spacing: Theme.gap

            // Room for the streak panel, which takes no space, and so no spacing, while it is empty.
            Item {
                id: streakPanelRoom
                objectName: "Streak Panel Room"
                width: parent.width
                height: childrenRect.height

                DashboardPanelLoader {
                    id: streakPanelLoader
                    dashboardRightBar: streakPanelRoom
                    streakDashboardDisplay: "streak/panel"
                    spawnAutomatically: false
                    windowLoader: streakWindows
                }
                // The streak window comes on request: from the panel, the automatic redirect and the messages.
                StreakWindowLoader { id: streakWindows; streakWindow: "streak/window"; spawnAutomatically: false; excludedScenes: ["loading"] }
                // Under an open window the panel takes no taps, and so no redirect starts.
                StreakWindowVisibilityEventSource {
                    onVisible: streakPanelLoader.AllowPanelToBeTapped(false)
                    onHidden: streakPanelLoader.AllowPanelToBeTapped(true)
                }
            }

            Item {
                width: parent.width
                height: 100

                PlayButton {
                    id: playAd
                    objectName: "Play With Ad"
                    anchors.centerIn: parent
                    tag: "AD FIRST"
                    tagColor: Theme.ink
                    visible: false
                    onClicked: manager.OnPlayButtonPressed()
                }
                PlayButton {
                    id: playFree
                    objectName: "Play Free"
                    anchors.centerIn: parent
                    tag: "FREE"
                    visible: false
                    onClicked: manager.OnPlayButtonPressed()
                }
                PlayLockPanel {
                    id: playLock
                    objectName: "Play Lock"
                    anchors.centerIn: parent
                    visible: false
                }
            }

            Item {
                width: parent.width
                height: 118

                CashOutCard {
                    id: cashOut
                    objectName: "Cash Out Card"
                    anchors.fill: parent
                    grayFace: "qrc:/art/dashboard/cashout-grey.svg"
                    takesPresses: manager.cashOutTakesPresses
                    visible: false
                    onCashOutPressed: manager.OnCashoutButtonPressed()
                }
                SignInCard {
                    id: signIn
                    objectName: "Sign In Card"
                    anchors.fill: parent
                    visible: false
                    onSignInPressed: manager.OnAuthButtonPressed()
                }
            }

            FollowButtonPanel { id: followPanel; objectName: "Follow Panel"; width: parent.width }
            // Two features that the app keeps but does not offer; both stay hidden.
            DailyGiftPanel { id: dailyGiftPanel; width: parent.width }
            B3WalletButton { width: parent.width; overview: b3Window }
            // The promotional card and the way to the maker's other games; each is there only when it has something.
            Item {
                id: crossPromotion
                objectName: "Cross Promotion Panel"
                width: parent.width
                height: childrenRect.height
                visible: false

                ZorvoGamesHandler {
                    id: gamesList
                    moreZorvoGamesButton: moreGames
                    zorvoGamesContainer: gamesWindow.container
                    mainBannerGroupTemplate: gamesWindow.topGroup
                    topBannerTemplate: gamesWindow.topBanner
                    smallBannerGroupTemplate: gamesWindow.smallGroup
                    smallBannerTemplate: gamesWindow.smallBanner
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapLarge

                    Item {
                        objectName: "Polaroid Ad"
                        width: childrenRect.width
                        height: childrenRect.height

                        PolaroidAd { polaroidTemplate: Component { PolaroidCard {} } }
                    }
                    PillButton {
                        id: moreGames
                        objectName: "More Games Button"
                        anchors.verticalCenter: parent.verticalCenter
                        kind: PillButton.Secondary
                        text: "More Games"
                        onClicked: manager.OnToggleWindowButtonPressed(gamesWindow)
                    }
                }
            }
        }

        Item {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
            height: 44

            Label {
                id: version
                objectName: "Version"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                color: Theme.lightSoft
                opacity: 0.7
                font.pixelSize: Theme.textCaption
            }
            Label {
                id: staging
                objectName: "Staging Label"
                anchors.centerIn: parent
                width: 150
                height: 26
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.light
                font.pixelSize: Theme.textCaption
                font.letterSpacing: 2
                visible: false

                Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.redDark; opacity: 0.85 }
            }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                FooterLink { objectName: "Terms Button"; icon: "terms"; text: "Terms"; onClicked: browser.OnDashboardTermsButtonClicked() }
                FooterLink { objectName: "Help Button"; icon: "help"; text: "Help"; onClicked: browser.OnSupportButtonClicked() }
            }
        }

        Rectangle {
            id: partyPowerInfo
            objectName: "Party Power Info"
            anchors { left: parent.left; right: parent.right; top: statusRow.bottom; margins: Theme.gap }
            anchors.topMargin: Theme.gapSmall
            height: infoText.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.paper
            visible: false

            // It points at the button that opened it.
            Rectangle {
                // The bubble and the row of the bar start at the same x.
                x: partyPower.x + partyPower.width - 22 - width / 2
                y: -7
                width: 16
                height: 16
                rotation: 45
                color: Theme.paper
            }
            Label {
                id: infoText
                anchors { left: parent.left; right: closeInfo.left; top: parent.top; margins: Theme.gap }
                text: "Every game you finish uses party power and earns points. When it runs out, it refills at the end of the reward period."
                color: Theme.ink
                font.pixelSize: Theme.textCaption + 2
            }
            AbstractButton {
                id: closeInfo
                objectName: "Party Power Info Close"
                anchors { right: parent.right; top: parent.top; margins: 4 }
                width: 44
                height: 44
                onClicked: manager.OnToggleWindowButtonPressed(partyPowerInfo)

                Rectangle {
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.inkSoft
                    Art { anchors.centerIn: parent; width: 18; height: 18; name: "icons/close" }
                }
            }
        }
    }

    // The dashboard's own windows lie beneath the views that cover it, and wait there for the player to come back. In
    // a layer of their own, since the follow feature raises its windows above their siblings.
    Item {
        objectName: "Dashboard Windows"
        anchors.fill: parent

        FollowWindows { button: followPanel.follow; points: balance.pointsLabel; coin: balance.coin }
        DailyGiftWindows { container: dailyGiftPanel; points: balance.pointsLabel; coin: balance.coin }
        B3WalletWindow { id: b3Window }
    }

    SignInView {
        id: accounts
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height
    }

    AccountView { uiController: controller }
    CashOutView { uiController: controller }

    MoreGamesWindow {
        id: gamesWindow
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height
        onClosePressed: manager.OnToggleWindowButtonPressed(gamesWindow)
    }

    NotificationCentre {
        id: messages
        button: notificationCentre
        badge: notificationCentre.badge
        badgeCount: notificationCentre.count
    }

    CountryPanel {}
    VerificationView { id: verification }

    Item {
        id: touches
        anchors.fill: parent
        enabled: false

        CursorEffect {
            touchParticle: Component { CursorSparkle {} }
            dragParticle: Component { CursorSparkle { width: 26; height: 26; lifetime: 0.35 } }
            spawnParent: touches
        }
    }

    DashboardManager {
        id: manager
        loyaltyPoints: balance
        loyaltyPointsTotal: balance.pointsLabel
        cashOutButtonContainer: cashOut
        signedOutButtonContainer: signIn
        cashOutButtons: [cashOut.cashOutButton, cashOut.readyCaption]
        cashOutUnavailableButtons: [cashOut.unavailableButton, cashOut.waitingCaptions]
        cashOutNotEnoughPoints: [cashOut.notEnoughCaption]
        cashOutProcessing: [cashOut.processingCaption]
        cashOutComplete: [cashOut.completeCaption]
        cashOutPendingReview: [cashOut.pendingReview]
        cashOutTimers: [cashOut.timerCaption]
        cashOutResetTime: [cashOut.resetTime]
        cashOutGreenBG: "qrc:/art/dashboard/cashout-green.svg"
        cashOutGrayBG: "qrc:/art/dashboard/cashout-grey.svg"
        staminaBar: partyPower
        staminaTotal: partyPower.total
        multiplier: boostBadge
        multiplierAmount: boostBadge.amount
        multiplierTimer: boostBadge.timer
        playResetTimer: playLock
        playButtonAd: playAd
        playButtonFree: playFree
        timerText: playLock.timer
        crossPromotionPanel: crossPromotion
        zorvoGamesHandler: gamesList
        crossPromotionContainerScript: carousel.script
        stagingLabel: staging
        versionText: version
        loader: loadingScreen
        settingsButtonAvatar: accountAvatar.handler
    }
    DashboardReferences { zorvoPointsDisplay: balance.display; multiplierBadge: boostBadge }
}
