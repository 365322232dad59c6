import QtQuick
import Keltrum

// Kindle on the backdrop of the streak's gold tier.
StreakMascot { backdrop: "streak/backdrop-tier-2" }
