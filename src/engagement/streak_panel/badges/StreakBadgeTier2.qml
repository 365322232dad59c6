import QtQuick
import Keltrum

// The badge of the streak's gold tier.
StreakBadge {
    art: "streak/badge-tier-2"
    ribbon: "#d4890f"
    ribbonEdge: "#9a5b08"
}
