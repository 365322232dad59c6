/*
 * Works out each condition afresh from the build, the hooks or the scenes and stores no result, so
 * a change shows at the next check.
 */
#include "framework/conditions/Conditions.h"

#include "framework/FrameworkHooks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/scenes/SceneChecker.h"

bool ICondition::Holds(const QObject* object) {
  // A cast across the hierarchy, since `ICondition` is not a `QObject`; a condition class inherits
  // from both.
  const auto* condition = dynamic_cast<const ICondition*>(object);
  return condition && condition->IsMet();
}

bool AccountTypeCondition::IsMet() const {
  const auto& hooks = FrameworkHooks::Get();
  // Signing in is a gate and not enough alone: with both account flags off, the answer is still
  // false.
  if (_requireAuthenticated && !hooks.isUserAuthenticated()) return false;
  return hooks.isLimitedAccount() ? _isLimitedAccount : _isFullAccount;
}

bool EnvironmentCondition::IsMet() const {
  // The debug test is a further way in: a staging debug build meets `_isDebugBuild` even with
  // `_isStaging` off.
  return (EnvironmentHelper::IsStaging() ? _isStaging : _isProduction) ||
         (_isDebugBuild && Application::Build().isDebug);
}

bool PlatformCondition::IsMet() const {
  return EnvironmentHelper::IsIos() ? _isIos : _isAndroid;
}

bool ShakeCondition::IsMet() const {
  return FrameworkHooks::Get().shakeToggleState() != _invertToggle;
}

bool TestLoopCondition::IsMet() const {
  return FrameworkHooks::Get().isTestScenario() ? _requiresTestLoop : _requiresNotTestLoop;
}

bool SceneCheckerCondition::IsMet() const {
  using namespace SceneChecker;
  // Gets both queries for a scene but calls just the one that `_sceneMustBeActive` selects.
  const auto holds = [&](auto isActive, auto isLoaded) { return _sceneMustBeActive ? isActive() : isLoaded(); };
  return (_inGameScene && holds(IsGameSceneActive, IsInGameScene)) ||
         (_inDashboardScene && holds(IsDashboardActive, IsInDashboard)) ||
         (_inSplashScene && holds(IsSplashActive, IsSplash)) ||
         (_inLoadingScene && holds(IsLoadingActive, IsLoading)) || (_inBootScene && holds(IsBootActive, IsBoot));
}

bool CheatingBuild::IsMet() const {
  return EnvironmentHelper::IsCheatingBuild();
}

bool AdQualityCondition::IsMet() const {
  return _adQualityInstalled == EnvironmentHelper::IsAdQualityEnabled();
}

#include "moc_Conditions.cpp"
