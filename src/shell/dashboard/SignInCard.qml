import QtQuick
import Keltrum

// In place of the cash-out card for a guest: signing in keeps the points and opens the cash-out.
DashboardCard {
    id: card

    signal signInPressed()

    art: "dashboard/avatar"

    CardCaption {
        anchors { left: parent.left; right: signIn.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        title: "Save your points"
        detail: "Keep them safe, and cash out."
    }
    PillButton {
        id: signIn
        objectName: "Sign In Button"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 130
        text: "Sign in"
        onClicked: card.signInPressed()
    }
}
