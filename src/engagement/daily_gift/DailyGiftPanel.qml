import QtQuick
import Keltrum

// Where the holiday gift's button is made on the dashboard. Hidden, and so taking no room, outside the holiday.
Item {
    objectName: "Daily Gift Container"
    height: childrenRect.height
    visible: false
}
