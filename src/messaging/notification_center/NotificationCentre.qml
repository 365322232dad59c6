import QtQuick
import Keltrum

// The notification centre over the whole screen: a window with the messages page below its header, which the
// popups show smaller and without the header. The dashboard hands it its button and badge; the game scene has none.
Item {
    id: centre
    objectName: "Notification Centre"
    anchors.fill: parent

    property AbstractButton button: null
    property Item badge: null
    property Item badgeCount: null
    readonly property alias manager: manager

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay

        Item {
            id: overlay
            objectName: "Notification Centre Overlay"
            anchors.fill: parent
            visible: false

            Animator {
                id: animator
                unscaledTime: true

                AnimatorState {
                    name: "Opening"

                    ParallelAnimation {
                        NumberAnimation { target: scrim; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                        NumberAnimation {
                            target: slide; property: "y"; from: overlay.height; to: 0
                            duration: Theme.smooth + Theme.quick; easing.type: Easing.OutCubic
                        }
                    }
                }
                AnimatorState {
                    name: "Open"

                    ScriptAction { script: { scrim.opacity = 1; slide.y = 0 } }
                }
                AnimatorState {
                    name: "Closing"

                    ParallelAnimation {
                        NumberAnimation { target: scrim; property: "opacity"; to: 0; duration: Theme.smooth }
                        NumberAnimation {
                            target: slide; property: "y"; to: overlay.height
                            duration: Theme.smooth; easing.type: Easing.InCubic
                        }
                    }
                }
                AnimatorTransition { from: "Opening"; to: "Open"; afterClip: true }
                AnimatorTransition { to: "Open"; trigger: "VisibleInstant" }
                AnimatorTransition { to: "Closing"; when: ({ Visible: false }) }
                AnimatorTransition { from: "Closing"; to: "Opening"; when: ({ Visible: true }) }
            }

            // Only while the overlay shows, so that a run that never opens the centre makes no page.
            WebViewAdapter {
                id: adapter
                webViewContainer: page
                loadingScreen: loading
            }

            Rectangle {
                id: scrim
                anchors.fill: parent
                color: Theme.scrim

                // What the scrim dims holds still while the centre is open.
                Cover {}
            }
            InputBlocker {}

            Item {
                id: window
                objectName: "Notification Centre Window"
                x: Stage.safeArea.x + Theme.gapSmall
                y: Stage.safeArea.y + Theme.gap
                width: Stage.safeArea.width - 2 * Theme.gapSmall
                height: Stage.safeArea.height - 2 * Theme.gap
                transform: Translate { id: slide }

                Rectangle {
                    y: Theme.buttonDepth
                    width: parent.width
                    height: parent.height
                    radius: Theme.radiusLarge
                    color: Theme.feltDark
                }
                Rectangle {
                    id: paper
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.paper
                    clip: true

                    Item {
                        id: header
                        objectName: "Notification Centre Header"
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: Theme.touchTarget + 2 * Theme.gapSmall

                        Rectangle {
                            id: headerBackground
                            // The remote settings tint the header: white leaves the felt as it is.
                            property color color: "white"

                            anchors.fill: parent
                            Rectangle {
                                anchors.fill: parent
                                color: Qt.rgba(0.078 * headerBackground.color.r, 0.475 * headerBackground.color.g,
                                               0.353 * headerBackground.color.b, 1)
                            }
                        }
                        IconButton {
                            id: back
                            objectName: "Notification Centre Back"
                            anchors { left: parent.left; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                            icon: "back"
                            visible: false
                            onClicked: manager.OnBackButtonPressed()
                        }
                        Label {
                            anchors.centerIn: parent
                            text: "Messages"
                            color: Theme.light
                            font.pixelSize: Theme.textLarge
                        }
                        IconButton {
                            id: close
                            objectName: "Notification Centre Close"
                            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                            icon: "close"
                            onClicked: manager.OnCloseNotificationCenterButtonPressed()
                        }
                    }

                    // The popups' own way out, above the page, which the web view covers.
                    Item {
                        id: popupBar
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: popupClose.visible ? Theme.touchTarget + Theme.gapSmall : 0

                        IconButton {
                            id: popupClose
                            objectName: "Notification Centre Popup Close"
                            anchors { right: parent.right; rightMargin: Theme.gapSmall; bottom: parent.bottom }
                            icon: "close"
                            color: Theme.inkSoft
                            visible: false
                            onClicked: manager.OnCloseNotificationCenterButtonPressed()
                        }
                    }
                    Item {
                        id: page
                        objectName: "Notification Centre Page"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        anchors.top: header.visible ? header.bottom : popupBar.bottom
                        // The page is square and drawn over the paper, so it stops above the rounded corners, and a
                        // pixel inside the paper's smoothed edge, where its hard edge would show as a step.
                        anchors { leftMargin: 1; rightMargin: 1; bottomMargin: Theme.radiusLarge }
                    }
                    Rectangle {
                        id: loading
                        objectName: "Notification Centre Loading"
                        anchors.fill: page
                        color: Theme.paper

                        Spinner { anchors.centerIn: parent; width: 64; height: 64 }
                    }
                }
            }
        }
    }

    NotificationCenterManager {
        id: manager
        notificationCenterOverlayAnimator: animator
        webView: adapter
        closeButton: close
        popupCloseButtton: popupClose
        notificationCenterHeader: header
        notificationCenterWindow: window
        messagesAvailableDot: centre.badge
        notificationCenterButton: centre.button
        newMessagesCountText: centre.badgeCount
        headerBackground: headerBackground
        goBackButton: back
    }
}
