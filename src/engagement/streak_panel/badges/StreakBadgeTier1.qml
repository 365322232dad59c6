import QtQuick
import Keltrum

// The badge of the streak's silver tier.
StreakBadge {
    art: "streak/badge-tier-1"
    ribbon: "#8d9aab"
    ribbonEdge: "#5a6677"
}
