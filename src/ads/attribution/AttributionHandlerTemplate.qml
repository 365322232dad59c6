import QtQuick
import Keltrum

// What the app makes when it first needs the attribution handler.
Item {
    objectName: "AttributionHandler"

    AttributionHandler {}
}
