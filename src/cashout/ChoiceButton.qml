import QtQuick
import Keltrum

// A row of the platform or the currency list of the cash-out view: the name, and the currency's symbol on the right.
AbstractButton {
    id: button

    property bool showsSymbol: false

    width: parent ? parent.width : 300
    height: 64

    Platform { platformName: name }
    Currency { currencyName: name; currencySymbol: symbol }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: button.pressed ? Theme.paperEdge : Theme.light
        border { width: 2; color: Theme.paperEdge }
    }
    Label {
        id: name
        anchors { left: parent.left; leftMargin: Theme.gap + 2; right: symbol.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: symbol
        anchors { right: chevron.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        visible: button.showsSymbol
        color: Theme.goldDark
        wrapMode: Text.NoWrap
    }
    Rectangle {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        radius: 20
        color: Theme.green

        Art { anchors.centerIn: parent; width: 22; height: 22; name: "icons/chevron" }
    }
}
