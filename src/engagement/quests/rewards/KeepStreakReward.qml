import QtQuick
import Keltrum

// A quest that keeps the streak alive through a missed day.
QuestRewardItem {
    art: "streak/keep-streak"
    pillColor: Theme.boostDark
}
