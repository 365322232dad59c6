// The app's one ad manager: it owns the game's ad unit ids, starts the ad-quality and ad mediation SDKs once the terms
// are agreed, builds one controller per format, and decides before each play whether and which full-screen ad shows.
#pragma once

#include <memory>

#include "ads/config/AdUnitConfig.h"
#include "ads/controllers/IAdController.h"
#include "ads/controllers/IBannerOwner.h"
#include "ads/mediator/AdCycle.h"
#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/AdMediation.h"
#include "shell/play/IAdMediator.h"

class AdController;
class AdMetricMonitor;
class IAdMediatorConfiguration;
class IProxyUserForAds;

/// A persistent singleton, on the main thread only. Later changes of the ids apply at the next start of the app,
/// except a change to "NA", which stops that format at once.
class AdMediator final : public Singleton<AdMediator>, public IAdMediator, public IBannerOwner {
  Q_OBJECT

 public:
  enum class InitializationState { Uninitialized, Initializing, Initialized };
  Q_ENUM(InitializationState)

  static constexpr float kMINIMUM_TIME_BETWEEN_ADS_SECONDS = 5.0F;
  static constexpr auto kGET_AD_UNIT_ID_LIST_FUNCTION_NAME = "getGameAdUnitIdList";
  /// "1" from the moment a full-screen ad starts showing until it ends.
  static constexpr auto kAdInProgressKey = "adInProgress";

  AdMediator();
  ~AdMediator() override;

  /// The mediator exists (it is not made here) and has started.
  static bool IsReady();

  bool ShowAd() override;
  bool IsNextPlayFree(QString& reason) override;
  void SetWillSkipNextAd(bool willSkip) override { _willSkipNextAd = willSkip; }
  Event<>& AdWatchComplete() override { return OnAdWatchComplete; }
  Event<>& AdWatchDismissed() override { return OnAdWatchDismissed; }

  void ShowBanner();
  void DismissBanner() override;
  bool BannerAdActive() const;
  /// Either way a visible banner goes; turning banners on never shows one by itself.
  static void EnableBanners(bool bannersAllowed);

  void SetCustomData(const QString& customData);
  void SkipNextAd(bool toggle);
  void AdDismissed();

  ScopedToken DestroyedOrExitedToken() const override;

  /// Each null until the SDK has started.
  IAdController* RewardedAdController() const;
  IAdController* InterstitialAdController() const;
  IAdController* BannerAdController() const;
  InitializationState State() const { return _state; }
  bool AdFinished() const { return _adFinished; }
  bool WasWatchingAd() const { return _wasWatchingAd; }
  bool WillSkipNextAd() const { return _willSkipNextAd; }
  const AdCycle& Cycle() const { return *_adCycle; }

  static inline Event<> OnAdWatchComplete;
  static inline Event<> OnAdWatchDismissed;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // Start-up
  void LoadExistingAdUnitsIfAny();
  bool CanInitWithLatestAdUnits() const;
  Task<> FetchAdUnitsFireAndForget();
  void ShowFetchFailure();
  void AttemptMediationSdkInitialization();
  Task<> InitializeMediationSdk();
  Task<> OnMediationSdkInitializedAndTermsAgreedAsync(AdMediation::SdkConfiguration sdkConfig, AdUnitConfig adUnits);
  void InitializeAdControllers(AdUnitConfig adUnits);
  void InitializeMetrics();
  bool IsAdNa(AdType type) const;
  void OnUserIdentityChanged();
  Task<> SetMediationUserId();
  void OnAdUnitsReceived(const AdUnitConfig& updated);
  static void ReportAdUnitChangesToAnalytics(const AdUnitConfig& old, const AdUnitConfig& latest);
  void HideAdsIfNa();
  void LaunchZorvoTermsAgreementIfMediationSdkWontInit();
  void SetInternalState(const QString& step) const;

  // Before each play
  void UpdateAdCycle();
  void SkipUnshowableAdsInCycle();
  bool CanShowAdOfType(AdType type) const;
  bool HasEnoughTimeElapsedSinceLastAdShow() const;
  bool IsAbleToShowAd(AdType type) const;
  void LogReasonWhyMediatorNotReady(const ULogPrefixer& log) const;
  bool IsLatestLiveVersion() const;
  bool ShowPreferredOrOther(AdType adType);
  IAdController* ControllerOf(AdType type) const;
  static AdType GetOtherAdType(AdType type);
  void AdInProgress(int active);
  void ReportAdCompletion();
  void CheckAdFinish();

  std::unique_ptr<AdController> _rewarded;
  std::unique_ptr<AdController> _interstitial;
  std::unique_ptr<AdController> _banner;
  std::unique_ptr<AdMetricMonitor> _metricMonitor;
  bool _adFinished = true;
  bool _wasWatchingAd = false;
  Tween _watchingAdSettles;
  bool _willSkipNextAd = false;
  InitializationState _state = InitializationState::Uninitialized;
  AdUnitConfig _latestAdUnitIds = AdUnitConfig::Empty;
  AdUnitConfig _initializedAdUnitIds = AdUnitConfig::Empty;
  std::unique_ptr<AdCycle> _adCycle;
  IAdMediatorConfiguration* _mediatorConfig = nullptr;
  QString _customData;
  double _lastAdPlayTime = 0;
  ULogPrefixer _log;

  static inline bool _allowBanners = true;
};
