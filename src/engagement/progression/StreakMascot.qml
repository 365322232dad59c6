import QtQuick
import Keltrum

// Kindle on the backdrop of a streak tier. Kindle idles, and answers a reward that lands: a hop or a cheer for
// tokens, a cheer and a wave for a kept streak, a spin for streak points and a wave and a jump for Keltrum points.
// Each tier's template gives it its backdrop; it fills the place it is put in.
Item {
    id: root

    property string backdrop
    readonly property MascotDisplay display: mascotDisplay

    anchors.fill: parent

    MascotDisplay {
        id: mascotDisplay
        mascot: kindle.clips
        mascotIdleClip: "Idle"
        mascotReactions: [
            MascotReaction { rewardType: "StreakTokens"; sequence: ["Jump"] },
            MascotReaction { rewardType: "StreakTokens"; sequence: ["Cheer"] },
            MascotReaction { rewardType: "KeepStreak"; sequence: ["Cheer", "Wave"] },
            MascotReaction { rewardType: "StreakPoints"; sequence: ["Spin"] },
            MascotReaction { rewardType: "PlayerPoints"; sequence: ["Wave", "Jump"] }
        ]
    }

    Art {
        anchors.fill: parent
        name: root.backdrop
    }
    KindleMascot {
        id: kindle
        objectName: "Kindle"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.1 }
        height: parent.height * 0.62
        width: height
    }
}
