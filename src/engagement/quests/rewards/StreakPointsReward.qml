import QtQuick
import Keltrum

// The streak points a quest drops into the piggy bank.
QuestRewardItem {
    art: "rewards/streak-coin"
    pillColor: Theme.boostDark
}
