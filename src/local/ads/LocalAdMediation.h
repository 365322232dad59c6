// The ad mediation SDK on this computer. Its consent dialog comes before it reports its start; its rewarded and
// interstitial ads are full-screen views with a countdown that take the focus and pause the app while they show; its
// banner keeps a strip at the bottom of the screen free for itself. Every notification comes in a later frame.
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QRectF>
#include <QUrl>
#include <QVariantAnimation>

#include <deque>
#include <set>

#include "local/Journal.h"
#include "local/ads/LaterFrames.h"
#include "local/ads/LocalAdNetworkSettings.h"
#include "local/ads/LocalAdQuality.h"
#include "local/device/SimulatedDevice.h"
#include "platform/AdMediation.h"

class LocalAdMediation final : public QObject, public AdMediation {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mediation stand-in belongs to the platform")
  Q_PROPERTY(bool isConsentOpen READ IsConsentOpen NOTIFY changed)
  Q_PROPERTY(bool isShowingAd READ IsShowingAd NOTIFY changed)
  Q_PROPERTY(bool isRewardedAd READ IsRewardedAd NOTIFY changed)
  Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY countdownChanged)
  Q_PROPERTY(bool hasEarnedReward READ HasEarnedReward NOTIFY changed)
  Q_PROPERTY(QVariantMap ad READ Ad NOTIFY changed)
  Q_PROPERTY(bool isBannerShown READ IsBannerShown NOTIFY changed)
  Q_PROPERTY(QVariantMap bannerAd READ BannerAd NOTIFY changed)
  Q_PROPERTY(QColor bannerBackground READ BannerBackground NOTIFY changed)
  Q_PROPERTY(int bannerHeight READ BannerHeight CONSTANT)
  Q_PROPERTY(bool isDebuggerOpen READ IsDebuggerOpen NOTIFY changed)
  Q_PROPERTY(QVariantList units READ Units NOTIFY changed)
  Q_PROPERTY(QStringList records READ Records NOTIFY changed)
  Q_PROPERTY(QStringList settings READ Settings NOTIFY changed)

 public:
  /// What a test or the device panel may tell the SDK to get wrong. Kept for this run only.
  struct Knobs {
    bool noFill = false;
    bool slowLoads = false;
    bool displayFails = false;
    /// The SDK answers nothing at all: no start, no loads, no shows.
    bool silent = false;
    /// Its start settles as failed.
    bool startFails = false;
    /// Its start call throws, as an SDK does when it cannot use what it was given.
    bool startThrows = false;
  };

  static constexpr double kLoadSeconds = 0.6;
  static constexpr double kSlowLoadSeconds = 12;
  static constexpr double kStartSeconds = 0.3;
  static constexpr int kRewardedSeconds = 6;
  static constexpr int kInterstitialSeconds = 4;
  static constexpr int kBannerHeight = 50;

  static constexpr int kNotStarted = -1;
  static constexpr int kNoFill = 204;
  static constexpr int kNotReady = -24;
  static constexpr int kDisplayFailed = -23;

  Knobs knobs;

  LocalAdMediation(Journal& journal, SimulatedDevice& device, LocalAdQuality& quality,
                   const LocalAdNetworkSettings& networkSettings, const QString& profile, QUrl server);
  ~LocalAdMediation() override;

  /// As if the player had answered the consent dialog in an earlier run.
  static void RememberConsent(const QString& profile);

  void SetVerboseLogging(bool isEnabled) override;
  void SetHasUserConsent(bool hasConsented) override;
  void SetUserId(const QString& userId) override;
  void InitializeSdk(const QStringList& adUnitIds) override;
  bool IsInitialized() const override { return _isStarted; }
  void ShowMediationDebugger() override;

  void LoadAd(FullScreenFormat format, const QString& adUnitId) override;
  bool IsAdReady(FullScreenFormat format, const QString& adUnitId) const override;
  void ShowAd(FullScreenFormat format, const QString& adUnitId, const std::optional<QString>& placement,
              const std::optional<QString>& customData) override;

  void CreateBanner(const QString& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const QString& adUnitId, const QColor& color) override;
  void SetBannerCustomData(const QString& adUnitId, const QString& customData) override;
  void ShowBanner(const QString& adUnitId) override;
  void HideBanner(const QString& adUnitId) override;
  void LoadBanner(const QString& adUnitId) override;
  void StopBannerAutoRefresh(const QString& adUnitId) override;

  bool IsConsentOpen() const { return _isConsentOpen; }
  bool IsShowingAd() const { return _showing.has_value(); }
  bool IsRewardedAd() const { return _showing && _showing->kind == Kind::Rewarded; }
  int SecondsLeft() const { return _secondsLeft; }
  bool HasEarnedReward() const { return _showing && _showing->hasEarnedReward; }
  QVariantMap Ad() const;
  bool IsBannerShown() const { return _banner.isShown; }
  QVariantMap BannerAd() const;
  QColor BannerBackground() const { return _banner.background; }
  int BannerHeight() const { return kBannerHeight; }
  bool IsDebuggerOpen() const { return _isDebuggerOpen; }
  QVariantList Units() const;
  QStringList Records() const { return {_records.begin(), _records.end()}; }
  QStringList Settings() const;

  Q_INVOKABLE void AgreeToConsent();
  Q_INVOKABLE void OpenPage(const QString& path);
  Q_INVOKABLE void CloseAd();
  Q_INVOKABLE void ClickAd();
  Q_INVOKABLE void GoHomeFromAd();
  Q_INVOKABLE void ClickBanner();
  Q_INVOKABLE void CloseDebugger();

 signals:
  void changed();
  void countdownChanged();

 private:
  enum class Kind { Rewarded, Interstitial, Banner };
  /// What an ad shows and pays; `id` is its creative identifier.
  struct Creative {
    QString network;
    QString id;
    QString title;
    QString tagline;
    QString link;
    int style = 0;
    double revenue = 0;
    qint64 latencyMillis = 0;
  };
  struct Unit {
    Kind kind;
    QString id;
    enum class State { Idle, Loading, Ready, Showing } state = State::Idle;
    std::optional<Creative> creative;
    /// What went wrong last, for the debugger.
    QString problem;
    int loads = 0;
  };
  struct Showing {
    Kind kind;
    QString unitId;
    Creative creative;
    bool hasEarnedReward = false;
  };
  struct Banner {
    QString unitId;
    bool isShown = false;
    bool autoRefreshes = true;
    QColor background = Qt::black;
    std::optional<Creative> creative;
    QRectF safeAreaBefore;
  };

  static Kind KindOf(FullScreenFormat format);
  static QString NameOf(Kind kind);
  Unit& UnitFor(Kind kind, const QString& adUnitId);
  const Unit* FindUnit(Kind kind, const QString& adUnitId) const;

  void FinishStart();
  void RequestLoad(Kind kind, const QString& adUnitId);
  void StartLoad(Unit& unit);
  Creative NextCreative(Kind kind, double loadSeconds);
  void FinishLoad(Kind kind, const QString& adUnitId, const Creative& creative);
  void FailLoad(Kind kind, const QString& adUnitId, const ErrorInfo& error);
  void DropBlocked(const AdQuality::IncidentData& incident);
  void BeginShowing(Kind kind, const QString& adUnitId, const Creative& creative);
  void EndCountdown();
  void FollowDevice();
  /// The sponsor's page, in the device's browser, which takes the player away from the app.
  void OpenInDeviceBrowser(const QString& link);
  void DisplayBanner(const Creative& creative);
  void KeepBannerStrip(bool isKept);

  AdInfo InfoOf(const QString& adUnitId, const std::optional<Creative>& creative) const;
  ErrorInfo ErrorOf(int code, const QString& message, qint64 latencyMillis) const;
  void RecordCall(const char* call, Json fields);
  /// Journals the notification and lists it in the debugger. The caller raises it.
  void RecordNotice(const char* notice, Kind kind, const AdInfo* ad, const ErrorInfo* error = nullptr);
  void Remember(const QString& line);
  void AttachScreens();

  Journal& _journal;
  SimulatedDevice& _device;
  LocalAdQuality& _quality;
  const LocalAdNetworkSettings& _networkSettings;
  QString _consentFile;
  QUrl _server;
  LaterFrames _later;

  bool _isStarting = false;
  bool _isStarted = false;
  bool _isConsentOpen = false;
  bool _isVerbose = false;
  std::optional<bool> _hasUserConsent;
  QString _userId;

  std::vector<Unit> _units;
  int _creativeCount = 0;
  std::optional<Showing> _showing;
  std::unique_ptr<QVariantAnimation> _countdown;
  int _secondsLeft = 0;
  Banner _banner;

  bool _isDebuggerOpen = false;
  std::deque<QString> _records;
  std::set<QString> _blockedCreatives;
};
