pragma Singleton
import QtQuick

// The app's look in one place: colours, type, spacing, radii and durations.
QtObject {
    readonly property color felt: "#14795a"
    readonly property color feltDark: "#083d30"
    readonly property color night: "#0b2a26"
    readonly property color paper: "#fffaf0"
    readonly property color paperShade: "#efe5cf"
    readonly property color paperEdge: "#cdbf9f"
    readonly property color ink: "#21343b"
    readonly property color inkSoft: "#5b6f73"
    readonly property color light: "#ffffff"
    readonly property color lightSoft: "#bfe6d6"
    readonly property color gold: "#ffc63f"
    readonly property color goldDark: "#d4890f"
    readonly property color goldLight: "#ffe493"
    readonly property color green: "#1fa871"
    readonly property color greenDark: "#127650"
    readonly property color greenPale: "#e0f4e6"
    readonly property color red: "#e2504c"
    readonly property color redDark: "#a9302f"
    readonly property color partyPower: "#8b6cff"
    readonly property color boost: "#ff5f9e"
    readonly property color boostDark: "#c42a6b"
    readonly property color glass: "#29ffffff"
    readonly property color shade: "#66041a16"
    readonly property color scrim: "#b3041a16"

    readonly property string fontFamily: "Quicksand"
    readonly property int textCaption: 14
    readonly property int textBody: 20
    readonly property int textButton: 22
    readonly property int textLarge: 24
    readonly property int textTitle: 32
    readonly property int textDisplay: 56

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 28
    readonly property int touchTarget: 52
    readonly property int iconSize: 28
    readonly property int buttonHeight: 60
    readonly property int buttonDepth: 5
    readonly property int toolbarHeight: 96
    readonly property int sheetWidth: 440
    readonly property int longestMessage: 388

    readonly property int radius: 16
    readonly property int radiusLarge: 28

    readonly property int quick: 90
    readonly property int smooth: 240
    // The splash as a whole, and each pass of the clouds across the screen.
    readonly property int splash: 900
    readonly property int clouds: 520
    // What waits before it comes lets a new screen settle first; a reminder that repeats leaves long gaps.
    readonly property int settle: 900
    readonly property int nudgeGap: 3200
    readonly property real disabledOpacity: 0.4

    // The streak's tiers, 0 to 4, each with its own colour and a lighter one for its glow.
    readonly property var streakTiers: ["#c98a5a", "#9fb3c2", "#ffc63f", "#34c78f", "#a78bfa"]
    readonly property var streakTierGlows: ["#f3cfae", "#e3edf4", "#ffe9a8", "#b9f0d8", "#ddd0ff"]
    readonly property color violet: "#7b5cf0"
    readonly property color violetDark: "#4b2fb8"
}
