/*
 * Turns the looks declared in QML into plain data and template references. Lookups by tier go
 * through `GetTier`, which picks an entry or the default, and `DataOf`, which unpacks it; the
 * badge and mascot methods then instantiate the key found there. Reward templates are chosen by
 * reward type instead.
 */
#include "engagement/streaks/StreakTheme.h"

#include "engagement/progression/MascotDisplay.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "framework/assets/AddressableHelper.h"

// With three entries, tiers 0 to 2 are found, while -1 and 3 log the error and get the default
// look.
StreakTheme::PerTierData StreakTheme::GetTier(int tier) const {
  if (tier >= 0 && tier < TierCount()) return DataOf(tiers[tier]);
  Console::Error(Format("Invalid tier '{0}'! Using default", tier));
  return DataOf(defaultTier);
}

StreakTheme::PerTierData StreakTheme::DataOf(const StreakTierLook* look) {
  // A null look, whether a cleared entry in `tiers` or an unset default, gives empty data and no
  // console error.
  if (!look) return {};
  return {.badgeTemplate = AssetReference(look->badgeTemplate),
          .backgroundTemplate = AssetReference(look->backgroundTemplate),
          .title = look->title,
          .progressionHeading = look->progressionHeading,
          .bonusPanelTheme = {.useImage = look->bonusUseImage,
                              .fillColor = look->bonusFillColor,
                              .fillImage = look->bonusFillImage,
                              .borderColor = look->bonusBorderColor,
                              .textColor = look->bonusTextColor}};
}

InstantiationHandle<BadgeDisplay> StreakTheme::InstantiateBadgeAsync(int level, QQuickItem* parent,
                                                                     bool instantiateInWorldSpace) const {
  // The tier data holds untyped references, so the key is wrapped again in one that names the
  // expected component. A level without an entry gives the default tier's badge.
  const ComponentReference<BadgeDisplay> badge(GetTier(level).badgeTemplate.RuntimeKey());
  return AddressableHelper::InstantiateAsyncT<BadgeDisplay>(badge, parent, instantiateInWorldSpace);
}

InstantiationHandle<MascotDisplay> StreakTheme::InstantiateMascotAsync(int level, QQuickItem* parent,
                                                                       bool instantiateInWorldSpace) const {
  const ComponentReference<MascotDisplay> mascot(GetTier(level).backgroundTemplate.RuntimeKey());
  return AddressableHelper::InstantiateAsyncT<MascotDisplay>(mascot, parent, instantiateInWorldSpace);
}

ComponentReference<QuestRewardDisplay> StreakTheme::GetQuestRewardTemplateRef(
    IndividualQuestConfig::RewardType rewardType) const {
  using Type = IndividualQuestConfig::RewardType;
  // NOLINTBEGIN(modernize-return-braced-init-list): the constructor it inherits is explicit, which braces refuse.
  switch (rewardType) {
    case Type::PlayerPoints: return ComponentReference<QuestRewardDisplay>(questRewardZorvoPointsRef);
    case Type::StreakPoints: return ComponentReference<QuestRewardDisplay>(questRewardStreakPointsRef);
    case Type::StreakTokens:
    case Type::Unknown: return ComponentReference<QuestRewardDisplay>(questRewardStreakTokensRef);
    case Type::KeepStreak: return ComponentReference<QuestRewardDisplay>(questRewardKeepStreak);
  }
  // NOLINTEND(modernize-return-braced-init-list)
  throw ArgumentOutOfRangeError("rewardType");
}

QStringList StreakTheme::Templates() const {
  QStringList keys;
  for (const StreakTierLook* look : tiers) {
    if (look) keys << look->badgeTemplate << look->backgroundTemplate;
  }
  if (defaultTier) keys << defaultTier->badgeTemplate << defaultTier->backgroundTemplate;
  keys << questRewardStreakTokensRef << questRewardStreakPointsRef << questRewardZorvoPointsRef << questRewardKeepStreak
       << _rewardReceptacleRef << _dailyConsumptionItemRef;
  // Keys left unset in the asset are dropped, and a template shared by several tiers is listed
  // once, at its first place: a, b, a, c becomes a, b, c.
  keys.removeAll(QString());
  keys.removeDuplicates();
  return keys;
}

// The entries are `QPointer`s, which turn null when their object is destroyed, so code that reads
// `tiers` has to check each one.
QQmlListProperty<StreakTierLook> StreakTheme::Tiers() {
  return WeakListProperty(this, tiers);
}

#include "moc_StreakTheme.cpp"
