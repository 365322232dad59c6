/*
 * Runs a one-time start as a small state machine in the static `_state`. The first valid call of
 * `InitializeAsync` moves it to Initializing and hands over to `InitializeInternalAsync`, which
 * starts the SDK and waits for whichever comes first, the SDK's notice or the time-out.
 * `OnInitializationComplete` takes the notice, finishes the shared `Completion` and sets
 * Initialized; a time-out or an exception leads to Failed. Calls made meanwhile wait for the state
 * to change.
 */
#include "ads/quality/AdQualityMediator.h"

#include <optional>

#include "data/config/SerializedGameConfig.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"
#include "ui/extensions/StringExtensions.h"

namespace {

using State = AdQualityMediator::InitializationState;

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<AdQualityMediator>();
  return log;
}

/// The start that is waiting for the SDK's notice. A notice after the time-out finds it finished already.
std::optional<TaskSource<>>& Completion() {
  static std::optional<TaskSource<>> completion;
  return completion;
}

bool IsWatched(const AdUnitConfig::Id& id) {
  return id && !StringExtensions::IsNA(*id);
}

QString ApiKey() {
  const SerializedGameConfig* config = SerializedGameConfig::Retrieve();
  const QString key = config ? config->AdQualityApiKey() : QString();
  if (key.isEmpty()) throw InvalidOperationError("the ad-quality API key is not set in the game configuration");
  return key;
}

}  // namespace

Task<> AdQualityMediator::InitializeAsync(AdUnitConfig adUnits) {
  ThreadDetect::ThrowIfNotMainThread();
  if (adUnits.IsEmpty() || adUnits.AreAllNA()) {
    throw ArgumentError(
        "AdUnitConfig is empty or all ad units are set to 'NA'. Please provide valid ad unit configurations.");
  }
  switch (_state) {
    case State::Initialized:
    // A failed start also returns without an error, so a caller that needs the outcome must ask
    // `State()`.
    case State::Failed: co_return;
    case State::NotInitialized:
      // Set before the first suspension, so a second caller on the main thread finds Initializing
      // and waits instead of starting the SDK again.
      _state = State::Initializing;
      co_await InitializeInternalAsync(std::move(adUnits));
      co_return;
    case State::Initializing: co_await Wait::While([] { return _state == State::Initializing; }); co_return;
  }
  throw ArgumentOutOfRangeError("State");
}

AdQuality::Configuration AdQualityMediator::CreateConfig(const AdUnitConfig& adUnits) {
  AdQuality::Configuration config{.apiKey = ApiKey(), .mediation = kMediation};
  const auto watch = [&](AdQuality::AdFormat format, const AdUnitConfig::Id& id) {
    if (IsWatched(id)) config.watchedAds.push_back({.format = format, .adUnitId = *id});
  };
  watch(AdQuality::AdFormat::Banner, adUnits.Banner());
  watch(AdQuality::AdFormat::Interstitial, adUnits.Interstitial());
  watch(AdQuality::AdFormat::Rewarded, adUnits.Rewarded());
  config.isDebug = EnvironmentHelper::IsStaging() || Application::Build().isDebug;
  return config;
}

Task<> AdQualityMediator::InitializeInternalAsync(AdUnitConfig adUnits) {
  _state = State::Initializing;
  try {
    // A missing API key throws here, inside the `try`, and ends as Failed rather than reaching the
    // caller.
    const AdQuality::Configuration config = CreateConfig(adUnits);
    const TaskSource<> completion = Completion().emplace();
    const Task<> timeout = Tasks::Delay(kStartTimeoutSeconds);
    AdQuality& sdk = AdQuality::Get();
    // Both the source and the subscription exist before `Initialize`, so a notice given during
    // that call is not lost.
    sdk.InitializationComplete.Subscribe(&AdQualityMediator::OnInitializationComplete);
    Log().LogVerbose("starting the ad-quality SDK");
    sdk.Initialize(config);
    // Index 1 is the time-out, the second task in the list.
    if (co_await Tasks::WhenAny(completion.GetTask(), timeout) == 1) {
      Log().LogError(Format("timed out after {0} seconds.", kStartTimeoutSeconds));
      _state = State::Failed;
    }
  } catch (...) {
    Log().Log(std::current_exception(), "AdQualityMediator.InitializeInternalAsync");
    // An exception that comes after the SDK's success notice leaves Initialized in place.
    if (_state != State::Initialized) _state = State::Failed;
  }
}

void AdQualityMediator::OnInitializationComplete(QString message) {
  AdQuality::Get().InitializationComplete.Unsubscribe(&AdQualityMediator::OnInitializationComplete);
  if (auto& completion = Completion()) completion->SetResult();
  // Failed is final: a late notice is logged but does not turn the state to Initialized.
  if (_state == State::Failed) {
    Log().Log(std::make_exception_ptr(InvalidOperationError(
                  "the start was already marked as failed through the time-out; the SDK said: " + message)),
              "AdQualityMediator.OnInitializationComplete");
    return;
  }
  _state = State::Initialized;
  Log().Log("initialized: " + message);
}

#include "moc_AdQualityMediator.cpp"
