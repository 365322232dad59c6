// The bottom banner. After each load it waits for the ad-quality SDK's verdict before it declares the banner ready,
// and once banners are wanted it keeps one on screen for the display interval, then loads the next and shows it as
// soon as that one has passed.
#pragma once

#include <QDateTime>
#include <QPointer>

#include "ads/controllers/AdController.h"
#include "ads/controllers/IBannerOwner.h"
#include "backend/remote_config/RemoteConfig.h"

/// The SDK's own banner refresh stays off; this controller does the refreshing.
class BannerAdController final : public AdController {
 public:
  /// How close a verdict and its load must be when the verdict came first.
  static constexpr double kRecentEventThresholdSeconds = 1;

  /// Requests the first banner before it returns. Throws `ArgumentError` for the id "NA", which gets a
  /// `BannedAdController`, and `ArgumentNullError` for no remote configuration. `owner` outlives the controller.
  BannerAdController(const AdUnitConfig& adUnits, RemoteConfig* remoteConfig, IBannerOwner& owner);
  ~BannerAdController() override;

  /// Starts the refresh sequence unless one runs; true in every case.
  bool Show(const QString& customData) override;
  /// Ends the refresh sequence, which then takes the banner down.
  void Hide() override;
  bool AdReady() const override { return FirstLoadRequestedFlag && State() == ControllerState::Ready; }
  bool AdVisible() const override { return _bannerIsDisplayed; }
  QString AdUnitId() const override { return AdUnits.Banner().value_or(QString()); }
  float AdWaitTime() const override;

  /// Over the run, for all banner controllers.
  static int NumBannersLoaded() { return _numBannersLoaded; }
  /// Loads decided by a verdict, analysed or blocked.
  static int NumBannersAnalyzed() { return _numBannersAnalyzed; }
  /// Loads whose wait for a verdict timed out.
  static int NumAnalysisMissed() { return _numAnalysisMissed; }
  /// Loads whose verdict came before the load itself.
  static int NumAdQualityOutOfOrder() { return _numAdQualityOutOfOrder; }

 protected:
  void DoLoadAd(float timeWaited) override;
  void OnAdAnalyzed(const AdQuality::IncidentData& incident) override;
  void OnAdBlocked(const AdQuality::IncidentData& incident) override;

 private:
  /// What stands for "no such event yet".
  static const QDateTime kNever;

  AdMediation& Sdk() const { return AdMediation::Get(); }
  RemoteConfig& Settings() const;
  double AnalysisTimeout() const { return Settings().AdQualityAnalysisTimeSpan(); }

  // The ad-quality gate.
  Task<> OnAdLoaded(QString adUnitId, AdMediation::AdInfo adInfo);
  /// True when the gate is to decide: a verdict came, or none was needed.
  Task<bool> AwaitVerdict(std::shared_ptr<CancellationSource> own);
  void DecideOnLoad();
  void OnAdLoadFailed(const QString& adUnitId, const AdMediation::ErrorInfo& errorInfo);
  void ClearEventTimes();
  bool IsRecentlyLoaded() const;
  bool IsRecentlyAnalyzed() const;
  bool IsRecentlyBlocked() const;
  void CancelGateWait() const;
  void DispatchNewBannerAvailable();

  // The refresh sequence.
  bool IsBannerReadyToShow();
  Task<> WaitUntilBannerCanBeShownAsync(CancellationToken token);
  Task<> ShowBannersWithAutoRefreshAsync();
  void EndSequence(const std::shared_ptr<CancellationSource>& own, int bannersShown);
  void HideBanner();

  void OnAdClicked(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;
  void OnAdExpanded(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;
  void OnAdCollapsed(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;
  void OnAdRevenuePaid(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;

  Event<> NewBannerAvailable;
  const QPointer<RemoteConfig> _remoteConfig;
  IBannerOwner& _owner;
  bool _bannerIsDisplayed = false;
  double _startLoadTime = 0;
  std::shared_ptr<CancellationSource> _cancelAutoRefresh;
  static inline int _numBannersLoaded = 0;
  static inline int _numBannersAnalyzed = 0;
  static inline int _numAnalysisMissed = 0;
  static inline int _numAdQualityOutOfOrder = 0;
  std::shared_ptr<CancellationSource> _timeoutWaitingForAdQualityEventAfterLoad;
  QDateTime _mostRecentlyLoadedTime = kNever;
  QDateTime _mostRecentlyAnalyzedTime = kNever;
  QDateTime _mostRecentlyBlockedTime = kNever;
};
