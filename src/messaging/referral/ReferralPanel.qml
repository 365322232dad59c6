import QtQuick
import QtQuick.Layouts
import Keltrum

// The referral panel of the account view: a sheet that slides up over it with the referral page or the points
// history in a web view. `detailsButton` and `ledgerButton` are the account view's rows that open it.
Item {
    id: root

    property AbstractButton detailsButton
    property AbstractButton ledgerButton
    property Item expandingLine

    anchors.fill: parent

    ReferralHandler {
        id: handler
        webView: adapter
        referralWebViewOverlay: motion
        closeButton: close
        expandingLine: root.expandingLine
        referralDetailsButton: root.detailsButton
        referralLedgerButton: root.ledgerButton
        webviewHeaderText: title
    }

    function openDetails() { handler.OnReferralDetailsButtonClicked() }
    function openLedger() { handler.OpenLedger() }

    Item {
        id: panel
        objectName: "Referral Panel"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: sheet.y < root.height ? 1 : 0; InputBlocker {} }

        Animator {
            id: motion

            AnimatorState {
                name: "Hidden"
                NumberAnimation { target: sheet; property: "y"; to: root.height; duration: Theme.smooth }
            }
            AnimatorState {
                name: "Shown"
                NumberAnimation { target: sheet; property: "y"; to: Theme.gapLarge; duration: Theme.smooth; easing.type: Easing.OutCubic }
            }
            AnimatorTransition { from: "Hidden"; to: "Shown"; when: ({Visible: true}) }
            AnimatorTransition { from: "Shown"; to: "Hidden"; when: ({Visible: false}) }
        }

        Rectangle {
            id: sheet
            x: 0
            y: root.height
            width: root.width
            height: root.height - Theme.gapLarge
            radius: Theme.radiusLarge
            color: Theme.paper

            RowLayout {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }

                Label {
                    id: title
                    objectName: "Referral Panel Title"
                    Layout.fillWidth: true
                    color: Theme.greenDark
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                IconButton {
                    id: close
                    objectName: "Referral Panel Close"
                    color: Theme.inkSoft
                    icon: "close"
                    onClicked: handler.OnCloseReferralWebviewButtonPressed()
                }
            }
            Item {
                id: container
                objectName: "Referral Web Container"
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.gapSmall }
            }
            Item {
                id: loading
                anchors.fill: container

                Spinner { anchors.centerIn: parent; width: 64; height: 64 }
            }
            WebViewAdapter {
                id: adapter
                objectName: "Referral Web View"
                webViewContainer: container
                loadingScreen: loading
            }
        }
    }
}
