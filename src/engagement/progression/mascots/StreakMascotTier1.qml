import QtQuick
import Keltrum

// Kindle on the backdrop of the streak's silver tier.
StreakMascot { backdrop: "streak/backdrop-tier-1" }
