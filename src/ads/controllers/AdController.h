// What every ad format's controller shares: the load cycle with its exponential back-off, the load state with its
// crash-report key, the show pre-check, the watch timer, the waterfall of the last load, revenue, and the ad-quality
// SDK's verdicts on the format's ads.
#pragma once

#include <QObject>

#include <functional>

#include "ads/config/AdUnitConfig.h"
#include "ads/controllers/IAdController.h"
#include "ads/metrics/AdMetrics.h"
#include "engine/tasks/Task.h"
#include "platform/AdQuality.h"

/// Main thread only; the SDKs' callbacks must arrive there. A controller may be destroyed at any time, also during
/// a back-off wait: its routines then end without resuming, and its subscriptions end with it.
class AdController : public QObject, public IAdController {
 public:
  using AdInProgressCallback = std::function<void(int)>;
  using Callback = std::function<void()>;

  /// After the first failed attempt since a reset the next load waits 2 s, doubling up to this exponent's 64 s.
  static constexpr int kMaxBackoffExponent = 6;

  ~AdController() override;

  bool Show(const QString& customData) override;
  void Hide() override {}
  void CancelWatchTimer() override;
  const std::optional<AdMediation::AdInfo>& LastLoadedAdInfo() const override { return _lastLoadedAdInfo; }
  float LastAdWatchTimeSeconds() const override;
  const std::optional<AdMediation::WaterfallInfo>& LastKnownWaterfall() const override { return _lastKnownWaterfall; }
  ControllerState State() const override { return _controllerState; }
  IAdMetrics& Metrics() override { return Journal; }
  const IAdMetrics& Metrics() const override { return Journal; }
  /// Reads as gone once this controller is.
  std::weak_ptr<const IAdMetrics> MetricsHandle() const { return _journal; }

  /// The walk from newest to oldest for the first waterfall that is present and says something.
  static std::optional<AdMediation::WaterfallInfo> GetMostRecentWaterfall(
      const std::vector<std::optional<AdMediation::WaterfallInfo>>& oldestToNewest);

 protected:
  /// Throws `ArgumentNullError` for a missing callback and `ArgumentError` for an empty set of ids. Subclasses end
  /// their own construction with `PrepareNextAd(true)`.
  AdController(AdUnitConfig adUnits, AdType adType, AdInProgressCallback adInProgress, Callback watched,
               Callback adDismissed);

  /// Every change of state goes through here, which also writes the format's crash-report key.
  void SetState(ControllerState state);
  void SetLastLoadedAdInfo(std::optional<AdMediation::AdInfo> info) { _lastLoadedAdInfo = std::move(info); }
  /// Keeps the known waterfall unless one of the given ones, newest last, is usable.
  void UpdateLastKnownWaterfall(const std::vector<std::optional<AdMediation::WaterfallInfo>>& newestLast);

  /// With true the attempt counter starts again and the load is requested within this call; with false it follows a
  /// back-off wait.
  virtual void PrepareNextAd(bool lastLoadSuccessful);
  /// Asks the SDK for an ad; `timeWaited` is the back-off that preceded it, in seconds.
  virtual void DoLoadAd(float timeWaited) = 0;
  virtual void OnAdAnalyzed(const AdQuality::IncidentData& incident);
  virtual void OnAdBlocked(const AdQuality::IncidentData& incident);

  void ToggleAdWatchTimer(bool startTimer);
  void LogAdShowForMostRecentlyLoadedAd() const;
  void OnRevenuePaid(const QString& adUnit, const std::optional<AdMediation::AdInfo>& info) const;
  void LogAdQualityIncidentEvent(const QString& eventName, const AdQuality::IncidentData& incident) const;

  static double RealNow();

  const AdUnitConfig AdUnits;
  const AdInProgressCallback AdInProgress;
  const Callback AdWasWatched;
  const Callback AdWasDismissed;
  const ULogPrefixer Log;
  const AdType Type;

 private:
  const std::shared_ptr<AdMetrics> _journal;

 protected:
  AdMetrics& Journal;
  bool FirstLoadRequestedFlag = false;

 private:
  /// A stopwatch on the real clock.
  struct WatchTimer {
    std::optional<double> startedAt;
    double elapsed = 0;
  };

  Task<> LoadWithExponentialDelay(bool lastLoadSuccessful);
  float NextBackoffSeconds();

  bool IsAdQualityEventForThisController(const AdQuality::IncidentData& incident) const;
  void FilterAdAnalyzed(AdQuality::IncidentData incident);
  void FilterAdBlocked(AdQuality::IncidentData incident);
  void FilterAdIncident(AdQuality::IncidentData incident);
  void OnAdIncident(const AdQuality::IncidentData& incident);
  /// The main-thread assertion and the catch of a verdict handler.
  void HandleVerdict(const QString& handlerName, const AdQuality::IncidentData& incident,
                     void (AdController::*handler)(const AdQuality::IncidentData&));

  ControllerState _controllerState = ControllerState::Idle;
  WatchTimer _adWatchTimer;
  double _backoffStartTime = 0;
  int _numAttempts = 0;
  std::optional<AdMediation::AdInfo> _lastLoadedAdInfo;
  std::optional<AdMediation::WaterfallInfo> _lastKnownWaterfall;
};
