/*
 * Keeps the badges, bar, heading, mascot, token badge and current tier box in step with one token
 * count, `_tokens`. SetupAsync stores a configuration, builds the badges and mascot, and ends in
 * UpdateProgress, which finds the tier for the count and refreshes the parts. CollectReward raises
 * the count when a claim's result comes in and passes the held configuration back to
 * UpdateProgress, so the raised count survives until a different configuration object arrives.
 * `_currentStreakLevel` is the tier last drawn; clearing it makes the next UpdateProgress treat
 * the tier as changed.
 */
#include "engagement/progression/ProgressionDisplay.h"

#include "engagement/progression/CurrentTierDisplay.h"
#include "engagement/progression/MascotDisplay.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Tasks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "ui/extensions/TransformExtensions.h"
#include "ui/widgets/DelayedProgressBar.h"

using RewardType = IndividualQuestConfig::RewardType;

namespace {

bool AreTiersTestedByTaps() {
  return EnvironmentHelper::IsStaging() && Application::Build().isDebug;
}

}  // namespace

StreakTheme* ProgressionDisplay::Theme() const {
  return theme ? theme.data() : StreakTheme::Retrieve();
}

double ProgressionDisplay::ProgressOf(int tokens, int topTokens) {
  // A last tier that needs nothing is reached by every player.
  if (topTokens <= 0) return tokens >= topTokens ? 1 : 0;
  // The cast comes before the division, as 50 / 200 in whole numbers would be 0. With a top of
  // 200, 50 tokens give 0.25 and 300 are held to 1.
  return std::clamp(double(tokens) / topTokens, 0.0, 1.0);
}

double ProgressionDisplay::BadgeCentreOf(int requiredTokens, int topTokens, double width) {
  // Written as a negation so that a width that is not a number gives 0 too; `width <= 0` would let
  // it through.
  if (!(width > 0)) return 0;
  return width * ProgressOf(requiredTokens, topTokens);
}

// The loop runs to the end, so the last tier reached wins: with tiers at 0, 50 and 200, 120 tokens
// give the one at 50. The result points into `levels` and must not outlive it.
const StreakLevel* ProgressionDisplay::LevelFor(const std::vector<StreakLevel>& levels, int tokens) {
  if (levels.empty()) return nullptr;
  const StreakLevel* reached = &levels.front();
  for (const StreakLevel& level : levels) {
    if (tokens >= level.RequiredTokens()) reached = &level;
  }
  return reached;
}

const StreakLevel* ProgressionDisplay::CurrentLevel() const {
  return _streakConfig ? LevelFor(_streakConfig->Levels(), _tokens) : nullptr;
}

Task<> ProgressionDisplay::SetupAsync(std::shared_ptr<const StreakConfig> streakConfig) {
  _streakConfig = std::move(streakConfig);
  _tokens = _streakConfig ? _streakConfig->Tokens() : 0;
  // Cleared so that the UpdateProgress at the end counts the tier as changed, even if the new
  // configuration is on the tier drawn before.
  _currentStreakLevel.reset();
  if (DestroyToken().IsCancelled()) co_return;

  const StreakLevel* level = CurrentLevel();
  std::vector<Task<>> jobs;
  jobs.push_back(CreateProgressionBadgesAsync());
  jobs.push_back(CreateBackgroundAsync());
  if (streakTokenRewardReceptacle) jobs.push_back(streakTokenRewardReceptacle->SetupAsync(level ? level->Level() : 0));
  if (currentTierDisplay) jobs.push_back(currentTierDisplay->SetupAsync(level ? level->TokenConsumptionRate() : 0));
  // The badges have to be loaded before UpdateProgress runs, since it highlights the current one
  // among those that exist.
  co_await Tasks::WhenAll(std::move(jobs));

  if (progressBar) progressBar->SetProgress(0, true, true);
  UpdateProgress(_streakConfig);
}

// Loaders from an earlier setup are kept and only the difference is made or destroyed: 5 loaders
// for 3 tiers lose the last 2. Loaders whose objects are gone are dropped first, so that the count
// is of living ones.
void ProgressionDisplay::MatchBadgeLoadersToTiers(int tierCount) {
  _badgeLoaders.removeAll(nullptr);
  while (_badgeLoaders.size() < tierCount && badgeLoaderTemplate) {
    QQuickItem* item = Resources::Instantiate(badgeLoaderTemplate, progressionBadgeContainer);
    auto* loader = Find::InChildren<BadgeLoader>(item, Find::Inactive::Include);
    if (!loader) throw InvalidOperationError("the badge loader template has no BadgeLoader");
    _badgeLoaders.append(loader);
  }
  while (_badgeLoaders.size() > tierCount) SceneObject::Destroy(_badgeLoaders.takeLast()->Item());
}

Task<> ProgressionDisplay::CreateProgressionBadgesAsync() {
  if (!_streakConfig || !progressionBadgeContainer) co_return;
  // A copy, because `_streakConfig` can be replaced while the badges load and the tiers are read
  // again afterwards.
  const std::vector<StreakLevel> levels = _streakConfig->Levels();
  const double width = progressionBadgeContainer->width();
  const int top = levels.empty() ? 0 : levels.back().RequiredTokens();
  TransformExtensions::DestroyPlaceholderChildren(progressionBadgeContainer);
  MatchBadgeLoadersToTiers(int(levels.size()));

  std::vector<Task<QPointer<BadgeDisplay>>> loads;
  // Counted by loaders rather than tiers: there are never more loaders than tiers here, so the
  // index fits `levels`, but without a template there can be fewer.
  for (qsizetype tier = 0; tier < _badgeLoaders.size(); ++tier) {
    QQuickItem* item = _badgeLoaders[tier]->Item();
    // The position is the left edge, hence half the width off the centre: a tier at 50 of 200 on a
    // container 400 wide has its centre at 100, so a loader 40 wide sits at 80.
    item->setPosition({BadgeCentreOf(levels[tier].RequiredTokens(), top, width) - item->width() / 2, 0});
    SceneObject::SetActive(item, false);
    loads.push_back(_badgeLoaders[tier]->LoadAsync(levels[tier], [](BadgeDisplay&, const StreakLevel&) {}));
  }
  // Waiting for each load to settle, failed or not, keeps one bad badge from stopping the others,
  // and the loaders are then shown together.
  for (const auto& load : loads) co_await load.Settled();
  for (const auto& loader : _badgeLoaders) {
    if (loader) SceneObject::SetActive(loader->Item(), true);
  }

  for (size_t tier = 0; tier < loads.size(); ++tier) {
    const auto& load = loads[tier];
    BadgeDisplay* badge = load.Succeeded() ? load.Result().data() : nullptr;
    if (!badge) {
      const QString reason = load.Failed() ? MessageOf(load.Failure()) : "unknown failure";
      ULog::LogError(Format("failed to load badge: {0}: {1}", tier, reason));
      continue;
    }
    const StreakLevel& level = levels[tier];
    badge->Item()->setObjectName(Format("badge.{0}", tier));
    badge->Setup(false, level.RewardPercentage(), true, level.RequiredTokens());
    // A tier that needs no tokens keeps its badge hidden; it would stand at the very start of the
    // bar.
    SceneObject::SetActive(badge->Item(), level.RequiredTokens() > 0);
  }
  progressionBadgeContainer->polish();
  // Wired again here because OnEnable may have run before these badges existed.
  WireTierTests();
}

void ProgressionDisplay::RemoveMascot() {
  _mascotHandle.Release();
  _mascot = nullptr;
  // Forgetting the level lets CreateBackgroundAsync load a mascot for the same tier again instead
  // of returning early.
  _mascotLevel = -1;
  TransformExtensions::DestroyAllChildren(mascotContainer);
}

Task<> ProgressionDisplay::CreateBackgroundAsync() {
  const StreakLevel* current = CurrentLevel();
  if (!current || !mascotContainer) co_return;
  const int level = current->Level();
  // SetupAsync and the UpdateProgress that follows it both lead here; the second call finds the
  // mascot in place and leaves it.
  if (level == _mascotLevel) co_return;
  RemoveMascot();
  SceneObject::SetActive(mascotContainer, false);
  _mascotHandle = Theme()->InstantiateMascotAsync(level, mascotContainer, false);
  _mascot = co_await _mascotHandle.GetTask();
  SceneObject::SetActive(mascotContainer, true);
  // Set only after the load has succeeded, so a mascot that failed to load is not taken for one
  // that is shown.
  _mascotLevel = level;
}

void ProgressionDisplay::ReplaceBackgroundFireAndForget() {
  TaskExtensions::FireAndForget(CreateBackgroundAsync(), [](const std::exception_ptr& error) {
    ULog::Log(error, "ReplaceBackgroundFireAndForget", false, true);
  });
}

void ProgressionDisplay::UpdateReceptacleFireAndForget() {
  const StreakLevel* level = CurrentLevel();
  if (!streakTokenRewardReceptacle || !level) return;
  TaskExtensions::FireAndForget(
      streakTokenRewardReceptacle->SetupAsync(level->Level()),
      [](const std::exception_ptr& error) { ULog::Log(error, "UpdateReceptacleFireAndForget", false, true); });
}

void ProgressionDisplay::UpdateProgress(std::shared_ptr<const StreakConfig> updatedConfig) {
  if (!updatedConfig || updatedConfig->IsEmpty()) return;
  // The same configuration keeps the tokens that claims have landed since; a new one is the server's word.
  const int tokens = updatedConfig == _streakConfig ? _tokens : updatedConfig->Tokens();
  // The comparison above is by pointer, so it has to come before this line replaces the held
  // configuration. Equal contents in another object count as new.
  _streakConfig = std::move(updatedConfig);
  _tokens = tokens;
  const StreakLevel& level = *CurrentLevel();
  const bool tierChanged = !_currentStreakLevel || *_currentStreakLevel != level;
  _currentStreakLevel = level;

  if (tierChanged) {
    ReplaceBackgroundFireAndForget();
    UpdateReceptacleFireAndForget();
  }
  if (streakTokenRewardReceptacle) streakTokenRewardReceptacle->SetTokenTotal(_tokens);
  if (progressionHeaderText) {
    progressionHeaderText->setProperty("text", Theme()->GetProgressionHeadingText(level.Level()));
  }
  // The box reads the tier from a configuration: one that holds the tokens the claims have landed.
  if (currentTierDisplay) {
    currentTierDisplay->UpdateProgress(_tokens == _streakConfig->Tokens() ? _streakConfig
                                                                          : _streakConfig->WithTokens(_tokens));
  }
  if (progressBar) progressBar->SetProgress(ProgressOf(_tokens, _streakConfig->Levels().back().RequiredTokens()));
  HighlightCurrentBadge();
}

// A tier's level is taken to be its place in the list, counted from 0. Loaders without a badge are
// passed over.
void ProgressionDisplay::HighlightCurrentBadge() {
  for (qsizetype tier = 0; tier < _badgeLoaders.size(); ++tier) {
    BadgeDisplay* badge = _badgeLoaders[tier] ? _badgeLoaders[tier]->GetBadgeInstance() : nullptr;
    if (badge) badge->SetHighlighted(_currentStreakLevel && tier == _currentStreakLevel->Level(), false);
  }
}

void ProgressionDisplay::CollectReward(QuestRewardDisplay* questReward, const QuestCompleteResult& result) {
  // The count only rises here, so a late result with a lower total changes nothing: 120 held
  // against 110 stays 120. It comes before the check of the reward type, so the total counts even
  // for a kind that is refused below.
  _tokens = std::max(_tokens, result.TotalTokens);
  if (result.Reward != RewardType::StreakTokens && result.Reward != RewardType::KeepStreak) {
    ULog::LogError(
        Format("This CollectReward method only supports streak token rewards (or keep streak); {0} is not valid",
               EnumName(result.Reward)));
    return UpdateProgress(_streakConfig);
  }
  if (!streakTokenRewardReceptacle) return UpdateProgress(_streakConfig);
  // While other rewards are still in flight, only the token badge's number moves. If two claims
  // bring totals of 110 and 130, the first landing, with one pending, shows 110; the last, with
  // none pending, runs UpdateProgress on 130.
  streakTokenRewardReceptacle->AcceptRewardIntoReceptacle(questReward, result, [this, result](int pending) {
    if (_mascot) _mascot->QueueReactionTo(result.Reward);
    if (pending <= 0) return UpdateProgress(_streakConfig);
    if (streakTokenRewardReceptacle) streakTokenRewardReceptacle->SetTokenTotal(result.TotalTokens);
  });
}

void ProgressionDisplay::TestTier(int whichTier) {
  if (EnvironmentHelper::IsProduction()) throw InvalidOperationError("can't test tiers in production");
  if (!_streakConfig || whichTier < 0 || whichTier >= int(_streakConfig->Levels().size())) {
    throw ArgumentOutOfRangeError("whichTier");
  }
  ULog::LogWarning(Format("Testing tier: {0} (faked)", whichTier));
  // Only this display's count: the configuration itself stays the server's.
  _tokens = _streakConfig->Levels()[size_t(whichTier)].RequiredTokens();
  // Without this a tap on the tier already drawn would not count as a change. Passing the held
  // configuration below then makes UpdateProgress keep the count just set.
  _currentStreakLevel.reset();
  UpdateProgress(_streakConfig);
}

void ProgressionDisplay::WireTierTests() {
  // The old connections go first, as this runs both on enabling and after each badge load;
  // otherwise one tap would run TestTier several times.
  UnwireTierTests();
  if (!AreTiersTestedByTaps() || !IsActiveAndEnabled()) return;
  if (streakTokenRewardReceptacle) {
    _tierTests << connect(streakTokenRewardReceptacle, &RewardReceptacle::onClicked, this, [this] { TestTier(0); });
  }
  for (qsizetype tier = 0; tier < _badgeLoaders.size(); ++tier) {
    BadgeDisplay* badge = _badgeLoaders[tier] ? _badgeLoaders[tier]->GetBadgeInstance() : nullptr;
    if (badge) _tierTests << connect(badge, &BadgeDisplay::clicked, this, [this, tier] { TestTier(int(tier)); });
  }
}

void ProgressionDisplay::UnwireTierTests() {
  for (const QMetaObject::Connection& test : std::exchange(_tierTests, {})) disconnect(test);
}

void ProgressionDisplay::CancelPendingAnimations() {
  Tweens::Kill(this);
}

void ProgressionDisplay::OnEnable() {
  WireTierTests();
}

void ProgressionDisplay::OnDisable() {
  UnwireTierTests();
}

void ProgressionDisplay::OnDestroy() {
  CancelPendingAnimations();
  RemoveMascot();
}

#include "moc_ProgressionDisplay.cpp"
