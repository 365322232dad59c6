// Where the player stands in the streak tiers: one bar over all of them with a badge at each tier's tokens, the
// tier's heading and mascot, the token badge that token rewards fly into, and the current tier's box.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <optional>

#include "data/models/StreakConfig.h"
#include "engagement/quests/QuestCompleteResult.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/assets/InstantiationHandle.h"

class BadgeLoader;
class CurrentTierDisplay;
class DelayedProgressBar;
class MascotDisplay;
class QuestRewardDisplay;
class StreakTheme;
class StreakTokenRewardReceptacle;

class ProgressionDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(StreakTokenRewardReceptacle* streakTokenRewardReceptacle MEMBER streakTokenRewardReceptacle)
  Q_PROPERTY(CurrentTierDisplay* currentTierDisplay MEMBER currentTierDisplay)
  Q_PROPERTY(DelayedProgressBar* progressBar MEMBER progressBar)
  Q_PROPERTY(QQuickItem* progressionHeaderText MEMBER progressionHeaderText)
  Q_PROPERTY(QQuickItem* progressionBadgeContainer MEMBER progressionBadgeContainer)
  Q_PROPERTY(QQuickItem* mascotContainer MEMBER mascotContainer)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)
  Q_PROPERTY(QQmlComponent* badgeLoaderTemplate MEMBER badgeLoaderTemplate)

 public:
  /// Badges, mascot, token badge and box, then the bar rises from empty.
  Task<> SetupAsync(std::shared_ptr<const StreakConfig> streakConfig);
  /// The configuration shown already keeps the tokens that claims have added to it.
  void UpdateProgress(std::shared_ptr<const StreakConfig> updatedConfig);
  /// Tokens and kept days fly into the token badge; the display follows once none is in flight.
  void CollectReward(QuestRewardDisplay* questReward, const QuestCompleteResult& result);
  void CancelPendingAnimations();
  /// A developer's look at a tier, as though the player held its tokens. Refused in production. In a staging debug
  /// build, while the display is enabled, a tap on the token badge looks at the first tier and one on a tier's badge
  /// at that tier.
  Q_INVOKABLE void TestTier(int whichTier);

  /// The share of the bar that `tokens` fill, where the last tier's tokens fill it.
  static double ProgressOf(int tokens, int topTokens);
  /// The last tier, in order, whose tokens `tokens` reach, else the first; null without tiers.
  static const StreakLevel* LevelFor(const std::vector<StreakLevel>& levels, int tokens);
  /// The middle of a tier's badge along a container of `width`, from its left edge.
  static double BadgeCentreOf(int requiredTokens, int topTokens, double width);

  QPointer<StreakTokenRewardReceptacle> streakTokenRewardReceptacle;
  QPointer<CurrentTierDisplay> currentTierDisplay;
  QPointer<DelayedProgressBar> progressBar;
  QPointer<QQuickItem> progressionHeaderText;
  QPointer<QQuickItem> progressionBadgeContainer;
  QPointer<QQuickItem> mascotContainer;
  QPointer<StreakTheme> theme;
  QPointer<QQmlComponent> badgeLoaderTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Task<> CreateProgressionBadgesAsync();
  Task<> CreateBackgroundAsync();
  void ReplaceBackgroundFireAndForget();
  void UpdateReceptacleFireAndForget();
  void MatchBadgeLoadersToTiers(int tierCount);
  void RemoveMascot();
  void HighlightCurrentBadge();
  /// The taps that test tiers, anew for the badges loaded by now.
  void WireTierTests();
  void UnwireTierTests();
  StreakTheme* Theme() const;
  /// The tier that `_tokens` reach; null without tiers.
  const StreakLevel* CurrentLevel() const;

  QList<QPointer<BadgeLoader>> _badgeLoaders;
  std::shared_ptr<const StreakConfig> _streakConfig;
  /// The configuration's tokens, raised by claims until the server's next configuration arrives.
  int _tokens = 0;
  std::optional<StreakLevel> _currentStreakLevel;
  InstantiationHandle<MascotDisplay> _mascotHandle;
  QPointer<MascotDisplay> _mascot;
  int _mascotLevel = -1;
  QList<QMetaObject::Connection> _tierTests;
};
