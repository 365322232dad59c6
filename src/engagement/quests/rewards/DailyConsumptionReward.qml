import QtQuick
import Keltrum

// The token that the current tier uses up each day, beside its count.
QuestRewardItem {
    art: "streak/token"
    pillColor: Theme.redDark
}
