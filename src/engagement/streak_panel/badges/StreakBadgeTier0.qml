import QtQuick
import Keltrum

// The badge of the streak's bronze tier.
StreakBadge {
    art: "streak/badge-tier-0"
    ribbon: "#c8783d"
    ribbonEdge: "#7f4419"
}
