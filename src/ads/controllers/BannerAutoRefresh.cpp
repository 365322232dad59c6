// The banner's refresh sequence: from `Show` to `Hide`, a banner on screen for each display interval.
#include "ads/controllers/BannerAdController.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Text.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/TaskExtensions.h"

// Returns before SetBannerCustomData when a sequence is running, so a repeated Show leaves the
// custom data of the running one as it is.
bool BannerAdController::Show(const QString& customData) {
  if (_bannerIsDisplayed) {
    Console::Error("banner ad is already active");
    return true;
  }
  // A second sequence would take the first one's place in `_cancelAutoRefresh`, and `Hide` could no longer end it.
  if (_cancelAutoRefresh) {
    Log.LogVerbose("banner auto-refresh is already waiting for a banner");
    return true;
  }
  Sdk().SetBannerCustomData(AdUnitId(), customData);
  // The handler holds its own `log` instead of `this`, since the sequence can end together with
  // the controller.
  TaskExtensions::FireAndForget(ShowBannersWithAutoRefreshAsync(), [log = Log](const std::exception_ptr& error) {
    // Only the controller's end cancels the sequence itself; every other cancellation ends its loop.
    if (ErrorAs<CancelledError>(error)) {
      log.LogWarning("banner ad auto-refresh ended with its controller");
    } else {
      log.LogError("banner ad auto-refresh failed: " + MessageOf(error));
    }
  });
  return true;
}

void BannerAdController::Hide() {
  // The sequence ends inside this call and lets go of its source.
  if (const auto autoRefresh = _cancelAutoRefresh) autoRefresh->Cancel();
}

// More than a query: in Idle it starts a load and answers false, and a leftover DisplayInterval is
// turned back into Ready.
bool BannerAdController::IsBannerReadyToShow() {
  switch (State()) {
    case ControllerState::Idle:
      Log.LogError("idle; starting load");
      PrepareNextAd(true);
      return false;
    case ControllerState::Ready: return true;
    case ControllerState::DisplayInterval:
      Log.LogError("in DisplayInterval - state wasn't reset. Already ready");
      SetState(ControllerState::Ready);
      return true;
    case ControllerState::LoadingAd:
    case ControllerState::ExpBackoffDelay: return false;
  }
  return false;
}

// Ready is tested before subscribing, since a banner that has already passed the gate raises no
// further event to wake this wait. A cancelled wait surfaces as CancelledError at the `co_await`.
Task<> BannerAdController::WaitUntilBannerCanBeShownAsync(CancellationToken token) {
  if (IsBannerReadyToShow()) co_return;
  const TaskSource<bool> available;
  const Lifetime listening;
  NewBannerAvailable.Subscribe(listening, [available] { available.SetResult(true); });
  const auto registration = token.OnCancelled([log = Log, available] {
    log.LogWarning("canceling wait for banner to load");
    available.SetCancelled();
  });
  co_await available.GetTask();
}

Task<> BannerAdController::ShowBannersWithAutoRefreshAsync() {
  if (_bannerIsDisplayed) {
    Log.LogWarning("banner is already active");
    co_return;
  }
  if (!Application::IsPlaying()) {
    Log.LogWarning("not starting banner auto-refresh because application is not playing");
    co_return;
  }
  Log.Log("starting auto-refresh sequence (" + NameOf(State()) + ")");
  // Read once per sequence, so a changed setting takes effect with the next sequence.
  const double interval = Settings().BannerShowTimeSpan();
  int bannersShown = 0;
  const auto own = std::make_shared<CancellationSource>();
  _cancelAutoRefresh = own;
  const ScopedToken ownerLifetime = _owner.DestroyedOrExitedToken();
  // Hide, through `own`, and the owner's destruction or exit both end the sequence by way of this
  // one token.
  const auto linked = CancellationSource::Linked({ownerLifetime.Token(), own->Token()});
  const auto token = linked.Token();
  // One watch time covers the whole sequence.
  ToggleAdWatchTimer(true);
  std::exception_ptr failure;
  try {
    co_await WaitUntilBannerCanBeShownAsync(token);
    while (!token.IsCancelled()) {
      Log.Log(Format("showing banner #{0} in auto refresh sequence", ++bannersShown));
      if (!_bannerIsDisplayed) CrashReportKeys::Set(CrashReportKeys::Key::BannerVisible, "True");
      _bannerIsDisplayed = true;
      Sdk().ShowBanner(AdUnitId());
      LogAdShowForMostRecentlyLoadedAd();
      Sdk().StopBannerAutoRefresh(AdUnitId());
      Log.LogVerbose(Format("waiting {0} seconds", interval));
      SetState(ControllerState::DisplayInterval);
      co_await Tasks::Delay(interval, token);

      // The shown banner stays on screen until the next one has passed the gate.
      Log.LogVerbose("loading next banner ad");
      // With an interval of 30 s, banner #1 goes up at 0 s and the next load is prepared at 30 s.
      // If that one passes the gate at 34 s, banner #1 has been on screen for 34 s.
      SetState(ControllerState::Idle);
      PrepareNextAd(true);
      if (SceneChecker::IsInDashboard()) {
        Console::Error("in dashboard while showing banner ad, dismissing banner");
        _owner.DismissBanner();
      }
      co_await WaitUntilBannerCanBeShownAsync(token);
      // WaitUntilBannerCanBeShownAsync returns without looking at the token when the state is
      // Ready, so a cancellation can also arrive here without an exception.
      if (token.IsCancelled()) break;
      Log.LogVerbose("next banner ad is ready");
    }
  } catch (const CancelledError&) {
    // Cancellation is the ordinary end of a sequence, so it goes no further than this and the
    // cleanup below still runs.
    Log.Log(Format("auto-refresh task finished; showed {0} banners total", bannersShown));
  } catch (...) {
    // Kept rather than rethrown here, so that EndSequence releases the source and takes the banner
    // down before the error reaches the handler given in Show.
    failure = std::current_exception();
  }
  EndSequence(own, bannersShown);
  if (failure) std::rethrow_exception(failure);
}

void BannerAdController::EndSequence(const std::shared_ptr<CancellationSource>& own, int bannersShown) {
  // While a source is held, Show takes a sequence to be running and starts no other, so it has to
  // be released here.
  if (_cancelAutoRefresh == own) {
    _cancelAutoRefresh.reset();
  } else {
    Log.LogError("cancel token source changed while we were busy, this shouldn't happen");
  }
  HideBanner();
  ToggleAdWatchTimer(false);
  // A sequence cancelled within the interval has not yet asked for a replacement; Ready lets the
  // next Show use the loaded banner again without a new load.
  if (State() == ControllerState::DisplayInterval) {
    Log.LogVerbose("was in display interval when cancelled, so banner is still ready");
    SetState(ControllerState::Ready);
  }
  // Nothing is loaded once the application stops playing. Otherwise a sequence that showed at
  // least one banner loads the next at once, while one with bannersShown at 0 goes through the
  // back-off.
  if (Application::IsPlaying() && State() == ControllerState::Idle) PrepareNextAd(bannersShown > 0);
}

void BannerAdController::HideBanner() {
  // A sequence cancelled before its first banner has nothing to take down and logs no dismissal.
  if (!_bannerIsDisplayed) return;
  _bannerIsDisplayed = false;
  Sdk().HideBanner(AdUnitId());
  CrashReportKeys::Set(CrashReportKeys::Key::BannerVisible, "False");
  Log.LogVerbose("banner ad dismissed");
  const auto info = LastLoadedAdInfo().value_or(AdMediation::AdInfo());
  ULog::LogEvent("ad_dismissed", {{"ad_network_name", info.networkName},
                                  {"ad_creative_id", info.creativeIdentifier},
                                  {"ad_watch_time", double{LastAdWatchTimeSeconds()}}});
}
