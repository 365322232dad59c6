import QtQuick
import Keltrum

// Kindle on the backdrop of the streak's amethyst tier.
StreakMascot { backdrop: "streak/backdrop-tier-4" }
