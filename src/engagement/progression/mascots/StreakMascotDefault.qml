import QtQuick
import Keltrum

// Kindle on the backdrop of a tier that has none of its own.
StreakMascot { backdrop: "streak/backdrop-default" }
