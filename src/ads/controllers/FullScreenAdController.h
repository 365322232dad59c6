// What the interstitial and the rewarded controller share: the load request, the show with its bookkeeping, and the
// mediation SDK's callbacks, through which the mediator hears that an ad started, counts as watched, or was closed.
#pragma once

#include "ads/controllers/AdController.h"
#include "backend/crash_keys/CrashReportKeys.h"

class FullScreenAdController : public AdController {
 public:
  /// True when the ad was handed to the SDK. Without a ready ad the journal counts a show attempt in vain.
  bool Show(const QString& customData) override;
  /// False until the first load was requested, whatever the SDK holds.
  bool AdReady() const override;
  /// Callers must not ask a full-screen format: it throws `NotImplementedError`.
  bool AdVisible() const override;
  QString AdUnitId() const override;
  float AdWaitTime() const override;

 protected:
  /// The crash-report keys of the ad last loaded and last shown.
  struct CrashKeys {
    CrashReportKeys::Key lastNetworkLoaded;
    CrashReportKeys::Key lastCidLoaded;
    CrashReportKeys::Key lastNetworkDisplayed;
    CrashReportKeys::Key lastCidDisplayed;
  };

  /// Throws `ArgumentError` when the format's id is "NA": such a format gets a `BannedAdController`.
  FullScreenAdController(const AdUnitConfig& adUnits, AdType adType, AdMediation::FullScreenFormat format,
                         CrashKeys crashKeys, AdInProgressCallback adInProgress, Callback watched, Callback dismissed);

  void DoLoadAd(float timeWaited) override;

  virtual void OnAdHidden(const QString& adUnitId, const AdMediation::AdInfo& adInfo) = 0;
  /// After a failed display, whether the next load comes at once with a fresh attempt counter, or after a back-off.
  virtual bool LoadsAtOnceAfterDisplayFailure() const = 0;

  /// "prefix unit, network, creative id", with "<empty>" for what the ad does not say.
  static QString Described(const QString& prefix, const QString& adUnitId, const AdMediation::AdInfo& adInfo);
  Analytics::Parameters AdParameters(const AdMediation::AdInfo& adInfo) const;
  /// Calls the mediator's callbacks; what they throw is logged under `source` and goes no further.
  void Tell(const QString& source, const std::function<void()>& callbacks) const;

  const AdMediation::FullScreenFormat SdkFormat;

 private:
  AdMediation& Sdk() const { return AdMediation::Get(); }

  void OnAdLoaded(const QString& adUnitId, const AdMediation::AdInfo& adInfo);
  void OnAdLoadFailed(const QString& adUnitId, const AdMediation::ErrorInfo& errorInfo);
  void OnAdDisplayed(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;
  void OnAdClicked(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;
  void OnAdDisplayFailed(const QString& adUnitId, const AdMediation::ErrorInfo& errorInfo,
                         const AdMediation::AdInfo& adInfo);
  void OnAdRevenuePaid(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const;

  const CrashKeys _crashKeys;
  /// When the current load is taken to have begun: its request less the back-off before it.
  double _startLoadTime = 0;
};
