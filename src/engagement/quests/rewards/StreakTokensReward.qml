import QtQuick
import Keltrum

// The streak tokens a quest adds towards the next tier.
QuestRewardItem {
    art: "streak/token"
    pillColor: Theme.violetDark
}
