// The look of the streak programme by tier: titles, headings, badges, mascots and bonus-panel colours, plus the
// reward-item templates and the two texts of the tier information. A configuration asset.
#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QUrl>

#include "data/models/IndividualQuestConfig.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/streaks/StreakTierLook.h"
#include "framework/assets/ComponentReference.h"
#include "framework/assets/InstantiationHandle.h"
#include "framework/assets/LazyAssetSingleton.h"

class BadgeDisplay;
class MascotDisplay;

/// Holds nothing that changes at run time. Tier n is the entry at index n; any other tier is the default one.
class StreakTheme : public LazyAssetSingleton<StreakTheme> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<StreakTierLook> tiers READ Tiers)
  Q_PROPERTY(StreakTierLook* defaultTier MEMBER defaultTier)
  Q_PROPERTY(QString collectionIntervalText MEMBER _collectionIntervalText)
  Q_PROPERTY(QString missedDayInfoText MEMBER _missedDayInfoText)
  Q_PROPERTY(QString questRewardStreakTokensRef MEMBER questRewardStreakTokensRef)
  Q_PROPERTY(QString questRewardStreakPointsRef MEMBER questRewardStreakPointsRef)
  Q_PROPERTY(QString questRewardZorvoPointsRef MEMBER questRewardZorvoPointsRef)
  Q_PROPERTY(QString questRewardKeepStreak MEMBER questRewardKeepStreak)
  Q_PROPERTY(QString rewardReceptacleRef MEMBER _rewardReceptacleRef)
  Q_PROPERTY(QString dailyConsumptionItemRef MEMBER _dailyConsumptionItemRef)

 public:
  static constexpr auto kResourceLocation = "streak/theme";

  struct BonusPointPanelTheme {
    bool useImage = false;
    QColor fillColor;
    QUrl fillImage;
    QColor borderColor;
    QColor textColor;
    bool operator==(const BonusPointPanelTheme&) const = default;
  };

  /// The badge's template carries a `BadgeDisplay`, the background's a `MascotDisplay`.
  struct PerTierData {
    AssetReference badgeTemplate;
    AssetReference backgroundTemplate;
    QString title;
    QString progressionHeading;
    BonusPointPanelTheme bonusPanelTheme;
  };

  /// With the console error "Invalid tier '{0}'! Using default" for a tier without an entry, at every such lookup.
  PerTierData GetTier(int tier) const;
  QString GetTierTitle(int level) const { return GetTier(level).title; }
  QString GetProgressionHeadingText(int level) const { return GetTier(level).progressionHeading; }
  BonusPointPanelTheme GetBonusPanelTheme(int level) const { return GetTier(level).bonusPanelTheme; }

  /// The handle is the caller's to release.
  InstantiationHandle<BadgeDisplay> InstantiateBadgeAsync(int level, QQuickItem* parent,
                                                          bool instantiateInWorldSpace) const;
  InstantiationHandle<MascotDisplay> InstantiateMascotAsync(int level, QQuickItem* parent,
                                                            bool instantiateInWorldSpace) const;

  /// `Unknown` is shown as streak tokens; a value outside the five throws `ArgumentOutOfRangeError`.
  ComponentReference<QuestRewardDisplay> GetQuestRewardTemplateRef(IndividualQuestConfig::RewardType rewardType) const;

  /// "{0}" is the number of days between collections.
  const QString& CollectionIntervalText() const { return _collectionIntervalText; }
  /// "{0}" is the tokens that a day uses up.
  const QString& MissedDayInfoText() const { return _missedDayInfoText; }
  // NOLINTBEGIN(modernize-return-braced-init-list): the constructor they inherit is explicit, which braces refuse.
  ComponentReference<QuestRewardDisplay> RewardReceptacleRef() const {
    return ComponentReference<QuestRewardDisplay>(_rewardReceptacleRef);
  }
  ComponentReference<QuestRewardDisplay> DailyConsumptionItemRef() const {
    return ComponentReference<QuestRewardDisplay>(_dailyConsumptionItemRef);
  }
  // NOLINTEND(modernize-return-braced-init-list)

  int TierCount() const { return static_cast<int>(tiers.size()); }

  /// The keys of every template named here: the tiers' badges and backgrounds, then the reward items.
  QStringList Templates() const;

  QList<QPointer<StreakTierLook>> tiers;
  QPointer<StreakTierLook> defaultTier;
  QString questRewardStreakTokensRef;
  QString questRewardStreakPointsRef;
  QString questRewardZorvoPointsRef;
  QString questRewardKeepStreak;

 private:
  QQmlListProperty<StreakTierLook> Tiers();
  static PerTierData DataOf(const StreakTierLook* look);

  QString _collectionIntervalText;
  QString _missedDayInfoText;
  QString _rewardReceptacleRef;
  QString _dailyConsumptionItemRef;
};
