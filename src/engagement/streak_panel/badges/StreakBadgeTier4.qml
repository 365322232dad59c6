import QtQuick
import Keltrum

// The badge of the streak's amethyst tier.
StreakBadge {
    art: "streak/badge-tier-4"
    ribbon: "#7b5cf0"
    ribbonEdge: "#4b2fb8"
}
