import QtQuick
import QtQuick.Layouts
import Keltrum

// The QA tools of debug and staging builds: the ad SDKs' own screens and a sign-out of every account on the device.
AccountCard {
    id: card

    objectName: "QA Panel"
    title: "QA tools"

    DebuggerHandler {
        id: qa
        devSettingsContainer: card
        mediationDebuggerContainer: mediation
        adQualityDebuggerContainer: quality
        levelChangerContainer: levels
        signOutButtonContainer: signOut
        levelDisplayLabel: level
    }

    SettingRow {
        id: mediation
        objectName: "Mediation Debugger Button"
        Layout.fillWidth: true
        text: "Mediation debugger"
        onClicked: qa.OpenMediationDebugger()

        RowChevron {}
    }
    SettingRow {
        id: quality
        objectName: "Ad Quality Button"
        Layout.fillWidth: true
        text: "Ad quality dashboard"
        onClicked: qa.OpenAdQualityDebugger()

        RowChevron {}
    }
    RowLayout {
        id: levels
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Label { id: level; Layout.fillWidth: true; text: "Level"; wrapMode: Text.NoWrap }
        PillButton { text: "-1"; kind: PillButton.Secondary; onClicked: qa.ChangeLevel(-1) }
        PillButton { text: "+1"; kind: PillButton.Secondary; onClicked: qa.ChangeLevel(1) }
    }
    PillButton {
        id: signOut
        objectName: "Sign Out Of Everything Button"
        Layout.fillWidth: true
        kind: PillButton.Danger
        icon: "sign-out"
        text: "Sign out of everything"
        onClicked: qa.SignOutOfEverything()
    }
}
