import QtQuick
import QtQuick.Layouts
import Keltrum

// The simulated bottom banner, in the strip below the screens' safe area that it keeps free while it shows.
AbstractButton {
    id: banner

    property LocalAdMediation mediation
    readonly property var ad: mediation.bannerAd
    readonly property var faces: [Theme.partyPower, Theme.boost, Theme.green]

    x: Stage.safeArea.x
    y: Stage.safeArea.y + Stage.safeArea.height
    width: Stage.safeArea.width
    height: mediation.bannerHeight
    onClicked: mediation.ClickBanner()

    Rectangle {
        anchors.fill: parent
        color: banner.mediation.bannerBackground
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gap }
        spacing: Theme.gapSmall
        visible: banner.ad.title !== undefined

        Rectangle {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: Theme.radius / 2
            color: banner.faces[banner.ad.style ?? 0]

            Art {
                anchors.centerIn: parent
                width: 22
                height: 22
                name: "icons/star"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: banner.ad.title ?? ""
                color: Theme.light
                font.pixelSize: Theme.textCaption + 2
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: banner.ad.tagline ?? ""
                color: Theme.lightSoft
                font.pixelSize: Theme.textCaption - 2
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        Label {
            text: "Simulated ad"
            color: Theme.lightSoft
            font.pixelSize: Theme.textCaption - 2
        }
    }
    Label {
        anchors.centerIn: parent
        visible: banner.ad.title === undefined
        text: "Simulated banner"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }
}
