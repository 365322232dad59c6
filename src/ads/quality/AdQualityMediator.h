// Starts the ad-quality SDK once, before the mediation SDK, with the ad units it is to watch, and keeps its start
// state.
#pragma once

#include <QObject>

#include "ads/config/AdUnitConfig.h"
#include "engine/tasks/Task.h"
#include "platform/AdQuality.h"

/// A slow or failing start never holds the ads up for longer than the time-out, and is never retried in the same run.
/// The ad controllers subscribe to the SDK's verdicts themselves. Main thread only.
class AdQualityMediator {
  Q_GADGET

 public:
  enum class InitializationState { NotInitialized, Initializing, Initialized, Failed };
  Q_ENUM(InitializationState)

  static constexpr double kStartTimeoutSeconds = 60;
  /// The mediation whose loads the SDK analyses.
  static constexpr auto kMediation = "AdMediation";

  /// Ends once the start has settled, however it went; concurrent callers share one start. Fails with
  /// `ArgumentError` for a set of ids that is empty or all "NA".
  static Task<> InitializeAsync(AdUnitConfig adUnits);
  static InitializationState State() { return _state; }

  /// The watched units are those whose id is not "NA". Throws `InvalidOperationError` when the game's configuration
  /// has no key for this platform.
  static AdQuality::Configuration CreateConfig(const AdUnitConfig& adUnits);

 private:
  static Task<> InitializeInternalAsync(AdUnitConfig adUnits);
  static void OnInitializationComplete(QString message);

  static inline InitializationState _state = InitializationState::NotInitialized;
};
