import QtQuick
import Keltrum

// The token badge of the progression, where token rewards land; it glows in the colour of the player's tier.
QuestRewardItem {
    art: "streak/token"
    pillColor: Theme.violetDark
}
