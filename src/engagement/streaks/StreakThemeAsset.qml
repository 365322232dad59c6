import QtQml
import Keltrum

// The streak's look, served as the resource "streak/theme": five tiers from Spark to Inferno, each with its badge,
// its mascot, its name, the heading of the progression and the colours of its bonus panel.
StreakTheme {
    // Both read right for any number, one as much as seven.
    collectionIntervalText: "Collect your streak points once every {0}-day period"
    missedDayInfoText: "Each day your tier uses up {0} of your streak tokens. Claim quests to hold on to it!"

    questRewardZorvoPointsRef: "streak/rewards/player-points"
    questRewardStreakPointsRef: "streak/rewards/streak-points"
    questRewardStreakTokensRef: "streak/rewards/streak-tokens"
    questRewardKeepStreak: "streak/rewards/keep-streak"
    rewardReceptacleRef: "streak/rewards/receptacle"
    dailyConsumptionItemRef: "streak/rewards/daily-consumption"

    tiers: [
        StreakTierLook {
            badgeTemplate: "streak/badges/tier-0"
            backgroundTemplate: "streak/mascots/tier-0"
            title: "Spark"
            progressionHeading: "Earn streak tokens to light your streak"
            bonusFillColor: "#f6e3d3"
            bonusBorderColor: "#c98a5a"
            bonusTextColor: "#7a4424"
        },
        StreakTierLook {
            badgeTemplate: "streak/badges/tier-1"
            backgroundTemplate: "streak/mascots/tier-1"
            title: "Ember"
            progressionHeading: "Your streak is glowing: keep it warm"
            bonusFillColor: "#eef3f7"
            bonusBorderColor: "#9fb3c2"
            bonusTextColor: "#3d5566"
        },
        StreakTierLook {
            badgeTemplate: "streak/badges/tier-2"
            backgroundTemplate: "streak/mascots/tier-2"
            title: "Flame"
            progressionHeading: "A real flame: every game feeds it"
            bonusFillColor: "#fff3cc"
            bonusBorderColor: "#ffc63f"
            bonusTextColor: "#8a5a00"
        },
        StreakTierLook {
            badgeTemplate: "streak/badges/tier-3"
            backgroundTemplate: "streak/mascots/tier-3"
            title: "Blaze"
            progressionHeading: "Ablaze! One more push to the top"
            bonusFillColor: "#dcf7ea"
            bonusBorderColor: "#34c78f"
            bonusTextColor: "#0f5e40"
        },
        StreakTierLook {
            badgeTemplate: "streak/badges/tier-4"
            backgroundTemplate: "streak/mascots/tier-4"
            title: "Inferno"
            progressionHeading: "The hottest streak there is: hold on to it"
            bonusFillColor: "#ece5ff"
            bonusBorderColor: "#a78bfa"
            bonusTextColor: "#4b2fb8"
        }
    ]

    defaultTier: StreakTierLook {
        badgeTemplate: "streak/badges/default"
        backgroundTemplate: "streak/mascots/default"
        title: "Streak"
        progressionHeading: "Keep playing to build your streak"
        bonusFillColor: "#fffaf0"
        bonusBorderColor: "#cdbf9f"
        bonusTextColor: "#21343b"
    }
}
