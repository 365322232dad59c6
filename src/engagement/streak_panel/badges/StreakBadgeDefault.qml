import QtQuick
import Keltrum

// The badge of a tier that has none of its own.
StreakBadge {
    art: "streak/badge-default"
    ribbon: "#7d8d92"
    ribbonEdge: "#5b6f73"
}
