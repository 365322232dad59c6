import QtQuick
import Keltrum

// The badge of the streak's emerald tier.
StreakBadge {
    art: "streak/badge-tier-3"
    ribbon: "#1f9e6c"
    ribbonEdge: "#0f5e40"
}
