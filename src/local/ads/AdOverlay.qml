import QtQuick
import QtQuick.Layouts
import Keltrum

// What the simulated ad SDKs put over the app. Beneath the device's own screens, so that going home covers an ad.
Item {
    objectName: "Ads"
    anchors.fill: parent

    AdScreens { id: ads }

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.System
        sortingOrder: -1

        Loader {
            anchors.fill: parent
            active: ads.mediation !== null
            sourceComponent: Item {
                readonly property LocalAdMediation mediation: ads.mediation

                AdBanner {
                    objectName: "Ad Banner"
                    visible: mediation.isBannerShown
                    mediation: parent.mediation
                }
                AdFullScreen {
                    objectName: "Full-Screen Ad"
                    anchors.fill: parent
                    visible: mediation.isShowingAd
                    mediation: parent.mediation
                }
                Dialog {
                    objectName: "Ad Consent"
                    visible: mediation.isConsentOpen
                    art: "icons/ad"
                    title: "Before you play"
                    message: "This game is free because it shows ads. By tapping Agree you accept the terms and the "
                             + "privacy policy under which ads are chosen and measured."

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        PillButton {
                            objectName: "Ad Consent Terms"
                            Layout.fillWidth: true
                            kind: PillButton.Secondary
                            text: "Terms"
                            onClicked: mediation.OpenPage("/pages/terms")
                        }
                        PillButton {
                            objectName: "Ad Consent Privacy"
                            Layout.fillWidth: true
                            kind: PillButton.Secondary
                            text: "Privacy"
                            onClicked: mediation.OpenPage("/pages/privacy")
                        }
                    }
                    PillButton {
                        objectName: "Ad Consent Agree"
                        Layout.fillWidth: true
                        text: "Agree"
                        onClicked: mediation.AgreeToConsent()
                    }
                    // Set apart, so that the player reads it as the stand-in's mark rather than the terms.
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: "Simulated ad SDK"
                        color: Theme.inkSoft
                        font.pixelSize: Theme.textCaption
                    }
                }
                AdToolSheet {
                    objectName: "Mediation Debugger"
                    visible: mediation.isDebuggerOpen
                    title: "Mediation debugger"
                    sections: [
                        { title: "Ad units", lines: mediation.units.map(unit => `${unit.format} · ${unit.state}\n${unit.id}\n${unit.detail}`) },
                        { title: "Settings", lines: mediation.settings },
                        { title: "Latest notifications", lines: mediation.records }
                    ]
                    onClose: mediation.CloseDebugger()
                }
            }
        }
        Loader {
            anchors.fill: parent
            active: ads.quality !== null
            sourceComponent: AdToolSheet {
                objectName: "Ad Quality Dashboard"
                visible: ads.quality.isDashboardOpen
                title: "Ad quality dashboard"
                sections: [
                    { title: "State", lines: [ads.quality.stateText] },
                    { title: "Watched ad units", lines: ads.quality.watchedUnits },
                    { title: "Latest verdicts", lines: ads.quality.verdicts }
                ]
                onClose: ads.quality.CloseDashboard()
            }
        }
    }
}
