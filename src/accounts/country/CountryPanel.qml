import QtQuick
import QtQuick.Layouts
import Keltrum

// Where the player states the country of residence before a cash-out: the choice, a way into the list of the
// server's countries with a filter, and the button that submits it. Whoever needs a country shows this object.
Item {
    id: panel

    objectName: "Country Panel"
    anchors.fill: parent
    visible: false

    CountrySelector {
        id: selector
        selectedCountry: chosen
        errorText: errorLine
        countryListWindow: listWindow
        countryOptionsContainer: rows
        filterInputField: filter
        countryOptionPrefab: Component { CountryRow {} }
        loading: busy
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltDark }
        }

        InputBlocker {}

        Image {
            anchors.fill: parent
            fillMode: Image.Tile
            source: "qrc:/art/dashboard/pattern.svg"
            sourceSize: Qt.size(160, 160)
        }
    }

    Item {
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height

        ViewHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            title: listWindow.visible ? "Choose a Country" : "Your Country"
            backButton.objectName: "Country Back"
            onBackPressed: selector.OnBackButtonPressed()
        }

        // The choice and its submission.
        Item {
            id: card
            anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.gap }
            anchors.topMargin: Theme.gapLarge
            height: column.implicitHeight + 2 * Theme.gapLarge
            visible: !listWindow.visible

            Rectangle {
                y: Theme.gapSmall
                width: parent.width
                height: parent.height
                radius: Theme.radiusLarge
                color: Theme.paperEdge
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.paper
            }
            ColumnLayout {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Where do you live?"
                    font.pixelSize: Theme.textTitle
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Cash-outs follow the rules of the country you live in. Tell us which one it is."
                    color: Theme.inkSoft
                    font.weight: Font.Medium
                }
                AbstractButton {
                    id: openList
                    objectName: "Open Country List"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    onClicked: selector.OnOpenCountryListButtonPressed()

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: openList.pressed ? Theme.paperEdge : Theme.light
                        border.width: 2
                        border.color: Theme.paperEdge
                    }
                    Label {
                        id: chosen
                        objectName: "Chosen Country"
                        anchors { left: parent.left; leftMargin: Theme.gap + 2; right: chevron.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        id: chevron
                        anchors { right: parent.right; rightMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }
                        width: 40
                        height: 40
                        radius: 20
                        color: Theme.green

                        Art { anchors.centerIn: parent; width: 22; height: 22; name: "icons/chevron"; rotation: 90 }
                    }
                }
                Label {
                    id: errorLine
                    objectName: "Country Error"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    visible: text !== ""
                    color: Theme.redDark
                    font.pixelSize: Theme.textCaption + 2
                }
                PillButton {
                    objectName: "Submit Country"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapSmall
                    text: "Submit"
                    onClicked: selector.OnSubmitCountryButtonPressed()
                }
            }
        }

        // The list of countries, over the choice.
        Item {
            id: listWindow
            objectName: "Country List"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            visible: false

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.paper
            }
            InputField {
                id: filter
                objectName: "Country Filter"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                placeholder: "Search by name or code"
                onTextChanged: selector.OnFilterValueChanged(text)
            }
            Flickable {
                id: scroller
                anchors { left: parent.left; right: parent.right; top: filter.bottom; bottom: parent.bottom; margins: Theme.gapSmall }
                anchors.topMargin: Theme.gap
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: rows
                    width: scroller.width
                }
            }
            Label {
                anchors.centerIn: scroller
                // The rows that the filter hides stay children of the column, so it is the shown ones that count.
                visible: rows.visibleChildren.length === 0 && !busy.visible
                text: "No country matches."
                color: Theme.inkSoft
            }
        }

        Rectangle {
            id: busy
            objectName: "Country Busy"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
            color: "transparent"
            visible: false

            InputBlocker {}

            Spinner { anchors.centerIn: parent }
        }
    }
}
