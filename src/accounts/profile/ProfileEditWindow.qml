import QtQuick
import Keltrum

// The window in which a player changes their names and picks another avatar, and the handler that fills it and the
// profile header it is given. Lay it over the whole stage, above the view that holds the header: closed, it shows
// nothing and takes no input; open, it keeps its controls in the stage's safe area.
Item {
    id: window

    // The `ProfileHeader` that this window serves; its edit button opens the window.
    property Item header
    readonly property alias handler: handler

    Connections {
        target: window.header
        function onEditPressed() { handler.OpenEditWindow() }
    }

    Item {
        id: screen
        objectName: "Edit Profile"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felt }
                GradientStop { position: 1; color: Theme.feltDark }
            }

            InputBlocker {}
        }

        Item {
            id: frame
            x: Stage.safeArea.x
            y: Stage.safeArea.y
            width: Stage.safeArea.width
            height: Stage.safeArea.height

            ViewHeader {
                id: top
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                title: "Edit Profile"
                icon: "close"
                backButton.objectName: "Edit Profile Close"
                onBackPressed: handler.CloseEditWindow(true)
            }

            Flickable {
                id: scroller
                objectName: "Edit Profile Scroll"
                anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: actions.top; bottomMargin: Theme.gap }
                contentHeight: sheet.y + sheet.height + Theme.gapSmall
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                // A quick flick over the tiles scrolls on, also when it took a single step.
                FastDragFixer {}

                Rectangle {
                    id: sheet
                    x: Theme.gap
                    y: Theme.gapSmall
                    width: scroller.width - 2 * Theme.gap
                    height: content.height + 2 * Theme.gapLarge
                    radius: Theme.radiusLarge
                    color: Theme.paper
                }
                Column {
                    id: content
                    x: sheet.x + Theme.gapLarge
                    y: sheet.y + Theme.gapLarge
                    width: sheet.width - 2 * Theme.gapLarge
                    spacing: Theme.gap

                    Column {
                        id: topSpace
                        width: parent.width
                        spacing: Theme.gap

                        AvatarTile {
                            id: preview
                            objectName: "Avatar Preview"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 136
                            height: 136
                            pressable: false
                        }
                        InputField {
                            id: userNameField
                            objectName: "User Name Field"
                            width: parent.width
                            label: "User name"
                            prefix: "@"
                            placeholder: "your_name"
                            maximumLength: 20
                            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                            next: displayNameField
                            onAccepted: handler.CloseEditWindow(false)
                        }
                        InputField {
                            id: displayNameField
                            objectName: "Display Name Field"
                            width: parent.width
                            label: "Display name"
                            placeholder: "How other players see you"
                            maximumLength: 24
                            next: userNameField
                            onAccepted: handler.CloseEditWindow(false)
                        }
                        Label {
                            width: parent.width
                            topPadding: Theme.gapSmall
                            text: "Choose your avatar"
                            font.pixelSize: Theme.textLarge
                        }
                    }
                    Item { id: bottomSpace; width: parent.width; height: 1 }
                }
            }

            Row {
                id: actions
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                spacing: Theme.gap

                PillButton {
                    objectName: "Edit Profile Cancel"
                    width: (actions.width - actions.spacing) / 2
                    kind: PillButton.Secondary
                    text: "Cancel"
                    onClicked: handler.CloseEditWindow(true)
                }
                PillButton {
                    objectName: "Edit Profile Save"
                    width: (actions.width - actions.spacing) / 2
                    text: "Save"
                    onClicked: handler.CloseEditWindow(false)
                }
            }
        }
    }

    UserProfileHandler {
        id: handler
        loadingOverlay: LoadingOverlayAsset { loadingTemplate: Component { LoadingOverlayView {} } }
        avatarCategoryTemplate: Component { AvatarCategory { width: content.width; tileSize: 88 } }
        profileHeaderItems: window.header ? [window.header.profileItems] : []
        noProfileHeaderItems: window.header ? [window.header.noProfileItems] : []
        userAvatar: window.header ? window.header.avatar : null
        userNameField: window.header ? window.header.userName : null
        displayNameField: window.header ? window.header.displayName : null
        editProfileScreen: screen
        editProfileButton: window.header ? window.header.editButton : null
        avatarPreview: preview.handler
        categoryListContentRect: content
        editUserNameField: userNameField
        editDisplayNameField: displayNameField
        topSpaceAndHeader: topSpace
        bottomSpace: bottomSpace
        verticalDragTarget: scroller
    }
}
