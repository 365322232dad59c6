import QtQuick
import Keltrum

// The carousel of the maker's other games, offered while party power refills: a clip a page, a marker a page, and a
// swipe or the end of a clip turns the page.
Item {
    id: panel

    readonly property alias script: holder
    readonly property alias showing: box.visible

    CrossPromotionContainer { id: holder; container: box }

    Item {
        id: box
        objectName: "Cross Promotion Carousel"
        anchors.fill: parent
        visible: false

        Rectangle {
            id: backdrop
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.shade
            border { width: 2; color: Theme.glass }
            visible: false
        }
        Label {
            id: heading
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gapSmall }
            horizontalAlignment: Text.AlignHCenter
            text: "While you wait, try our other games"
            color: Theme.lightSoft
            font.pixelSize: Theme.textCaption + 2
        }
        Flickable {
            id: flick
            anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: markers.top; margins: Theme.gapSmall }
            clip: true
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds

            Item {
                id: pages
                height: flick.height

                CrossPromotion {
                    slideTemplate: Component { SlideView {} }
                    slideMarkerTemplate: Component {
                        Rectangle {
                            property int page
                            property PagedScroll scroll

                            width: 10
                            height: 10
                            radius: 5
                            color: scroll && scroll.currentPage === page ? Theme.gold : Theme.glass
                        }
                    }
                    markerContainer: markers
                    backdrop: backdrop
                    scroll: paging
                }
            }
        }
        PagedScroll { id: paging; view: flick; content: pages }
        Row {
            id: markers
            objectName: "Page Markers"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
            height: 10
            spacing: Theme.gapSmall
        }
    }
}
