import QtQuick
import Keltrum

// The points a quest pays into the balance.
QuestRewardItem {
    art: "dashboard/coin"
    pillColor: Theme.goldDark
}
