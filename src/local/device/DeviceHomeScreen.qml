import QtQuick
import QtQuick.Layouts
import Keltrum

// The simulated phone's home screen, over the app while the player is away from it. The app's icon brings it back.
Rectangle {
    id: home

    property var apps: []
    // The app in front of the home screen; empty when none is.
    property string frontApp
    property SimulatedBrowser browser
    signal back()
    signal goHome()

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.feltDark }
    }

    InputBlocker {}

    Label {
        anchors { top: parent.top; topMargin: Theme.gapLarge * 2; horizontalCenter: parent.horizontalCenter }
        text: "Home screen"
        color: Theme.light
        font.pixelSize: Theme.textTitle
    }
    Label {
        anchors { top: parent.top; topMargin: Theme.gapLarge * 2 + 44; horizontalCenter: parent.horizontalCenter }
        text: "Simulated device"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }

    Label {
        anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge * 2; horizontalCenter: parent.horizontalCenter }
        text: "Tap Keltrum Solitaire to go back to the app"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }
    Flow {
        anchors.centerIn: parent
        width: 3 * 140 + 2 * spacing
        spacing: Theme.gap

        AbstractButton {
            objectName: "Open Keltrum Solitaire"
            width: 140
            height: 150
            text: "Keltrum Solitaire"
            onClicked: home.back()

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: Theme.radiusLarge
                color: Theme.felt
                scale: parent.pressed ? 0.92 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                Art { anchors.centerIn: parent; width: 80; height: 80; name: "logo" }
            }
            Label {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                text: parent.text
                color: Theme.light
                font.pixelSize: Theme.textCaption
            }
        }
        Repeater {
            model: home.apps

            Item {
                id: icon

                required property var modelData

                width: 140
                height: 150
                visible: modelData.isInstalled

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 96
                    radius: Theme.radiusLarge
                    color: Theme.glass

                    Label {
                        anchors.centerIn: parent
                        text: icon.modelData.name.split(" ").pop().charAt(0)
                        color: Theme.light
                        font.pixelSize: Theme.textDisplay
                    }
                }
                Label {
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    text: icon.modelData.name
                    color: Theme.lightSoft
                    font.pixelSize: Theme.textCaption
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: home.frontApp !== "" && home.browser !== null
        sourceComponent: DeviceAppScreen {
            app: home.frontApp
            browser: home.browser
            onBackToApp: home.back()
            onGoHome: home.goHome()
        }
    }
}
