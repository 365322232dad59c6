import QtQuick
import Keltrum

// Kindle on the backdrop of the streak's emerald tier.
StreakMascot { backdrop: "streak/backdrop-tier-3" }
