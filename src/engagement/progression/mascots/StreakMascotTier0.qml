import QtQuick
import Keltrum

// Kindle on the backdrop of the streak's bronze tier.
StreakMascot { backdrop: "streak/backdrop-tier-0" }
