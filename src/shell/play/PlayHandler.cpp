/*
 * Runs a pass through the gate: `ShowAd` subscribes to the mediator and asks for an ad, then
 * either opens the gate at once through `PostAd` or leaves the pass open for a callback or the
 * watchdog. Completion and timeout both lead to `PostAd`; a dismissal pauses the game and raises
 * `OnAdDismissed` instead. The waiting flag is shared by all gates, while each gate has its own
 * subscriptions and its own watchdog handle.
 */
#include "shell/play/PlayHandler.h"

#include "backend/startup/BackendManager.h"
#include "data/android/AndroidUserWentHomeWatcher.h"
#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/helpers/DisplayLevelManager.h"
#include "framework/lifetime/RootSingleton.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/waits/WaitUntilWithTimeout.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/play/IAdMediator.h"

void PlayHandler::OnCreate() {
  SingleInstance::OnCreate();
  // Looked up once, so a configuration registered later goes unnoticed by this gate. It is kept as
  // a `Component` because `QPointer` needs a `QObject`; a service that is not a `Component` casts
  // to null, and the default applies.
  _handlerConfig = dynamic_cast<Component*>(RootSingleton::LocateService<IPlayHandlerConfiguration>());
}

void PlayHandler::OnStart() {
  StartRoutine(SendSceneStartOnceReady());
}

Routine PlayHandler::SendSceneStartOnceReady() {
  Console::Log("PlayHandler: Start() - waiting for the backend");
  co_await Wait::Until([] { return BackendManager::IsReady(true); });
  Console::Log("PlayHandler: Start() - the backend is ready");
  if (GameConfig::HasLevels()) {
    ULog::LogEvent("game_scene_start", "current_level", DisplayLevelManager::RealLevel());
  } else {
    ULog::LogEvent("game_scene_start", "num_wins", Preferences::GetInt(Constants::Prefs::kNumWins));
  }
}

const PlayHandler::IPlayHandlerConfiguration& PlayHandler::Config() const {
  const auto* located = dynamic_cast<const IPlayHandlerConfiguration*>(_handlerConfig.data());
  return IsLive(_handlerConfig) && located ? *located : _defaultConfig;
}

// The gate

void PlayHandler::ShowAd() {
  ULog::Log("PlayHandler: Call AdMediator to show ad.");
  // Subscribed before the ad is asked for, so that no callback can come ahead of its listener.
  ListenToMediator(true);
  bool isShown = false;
  // On the dashboard the mediator is not asked, but the pass still ends in `PostAd`, like one
  // without an ad.
  if (SceneChecker::IsInDashboard()) {
    ULog::LogError("PlayHandler: ShowAd() called from dashboard scene! Will not show ad.");
  } else {
    isShown = AskMediatorToShowAd();
  }
  if (isShown) return;
  ListenToMediator(false);
  PostAd();
}

bool PlayHandler::AskMediatorToShowAd() {
  IAdMediator* mediator = IAdMediator::Locate();
  // Ads come with the mediator. Until it exists, every game starts as after an ad that was not shown, and without
  // an error line: its absence is no fault of this run.
  if (!mediator) return false;
  bool isShown = false;
  try {
    isShown = mediator->ShowAd();
    WaitingForAdCallback = isShown;
    ULog::Log(isShown ? "Ad show success." : "ad was not shown");
    if (WaitingForAdCallback && Config().UseAdTimeout()) {
      // A timer left from an earlier ad watches the same shared flag and could time out during
      // this one, so it is stopped before its handle is overwritten.
      StopWatchdog();
      _adTimeoutCor = StartRoutine(AdNotWatchedTimer());
    }
  } catch (...) {
    // When the mediator's `ShowAd` throws, `isShown` is still false, so the caller goes on as if
    // there were no ad.
    ULog::LogError("PlayHandler: Exception while showing ad!");
    ULog::Log(std::current_exception(), "PlayHandler:ShowAd", false, true);
  }
  return isShown;
}

void PlayHandler::ListenToMediator(bool isListening) {
  IAdMediator* mediator = IAdMediator::Locate();
  if (!mediator) return;
  if (isListening) {
    mediator->AdWatchComplete().Subscribe(this, &PlayHandler::OnAdWatchComplete);
    mediator->AdWatchDismissed().Subscribe(this, &PlayHandler::OnAdNotWatched);
  } else {
    mediator->AdWatchComplete().Unsubscribe(this, &PlayHandler::OnAdWatchComplete);
    mediator->AdWatchDismissed().Unsubscribe(this, &PlayHandler::OnAdNotWatched);
  }
}

Routine PlayHandler::AdNotWatchedTimer() {
  // The condition reads the static flag, so a callback handled by another gate ends this wait too.
  WaitUntilWithTimeout callback([] { return !WaitingForAdCallback; }, {}, kAdTimeoutDuration,
                                WaitUntilWithTimeout::TimeScale::ScaledTime);
  co_await callback;
  // Cleared first, because what follows ends the pass, and a pass ending stops a running watchdog: this one.
  _adTimeoutCor = {};
  if (!callback.TimedOut()) {
    ULog::LogTaggedVerbose(Format("ad watch timer finished in {0:.2f} s without timing out", callback.Elapsed()),
                           "AdNotWatchedTimer");
    co_return;
  }
  ULog::LogError(Format("AdNotWatchedTimer: Timed out waiting for ad dismiss event in {0:.2f} s!", callback.Elapsed()));
  AndroidUserWentHomeWatcher::StopListening();
  // Raised before the pass is completed, so listeners hear of the timeout ahead of `PostAdWatch`.
  OnAdCallbacksTimedOut.Raise();
  OnAdWatchTimedOut();
}

// A timeout counts as a completed ad. Completion also unsubscribes this gate, so a callback that
// comes later no longer reaches it.
void PlayHandler::OnAdWatchTimedOut() {
  ULog::Log("PlayHandler: OnAdWatchTimedOut()");
  WaitingForAdCallback = false;
  OnAdWatchComplete();
}

void PlayHandler::OnAdWatchComplete() {
  Console::Log("PlayHandler: OnAdWatchComplete()");
  ListenToMediator(false);
  PostAd();
}

// `PostAd` is left out here, so `PostAdWatch` is not raised. The watchdog is not stopped directly:
// with the flag cleared, its wait ends without a timeout.
void PlayHandler::OnAdNotWatched() {
  ULog::Log("PlayHandler: OnAdNotWatched()");
  WaitingForAdCallback = false;
  ListenToMediator(false);
  if (PlatformGameManager::Instance()) PlatformGameManager::SetGameStatus(PlatformGameState::Pause);
  OnAdDismissed.Raise();
}

void PlayHandler::PostAd() {
  ULog::Log("PlayHandler: PostAd()");
  WaitingForAdCallback = false;
  StopWatchdog();
  const QString active = Scenes::Active()->Name();
  // The name test is a case-sensitive substring match: "game" passes, while "dashboard" needs
  // `PostAdWatchFromDashboard`. In a scene that fails the test the pass ends without an event.
  if (active == SceneChecker::kLoading || active.contains("game") || PostAdWatchFromDashboard) PostAdWatch.Raise();
}

void PlayHandler::StopWatchdog() {
  // The exchange empties the member first, so it no longer holds the handle while `Stop` runs.
  std::exchange(_adTimeoutCor, {}).Stop();
}

#include "moc_PlayHandler.cpp"
