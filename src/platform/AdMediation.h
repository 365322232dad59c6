// The ad mediation SDK: started once with the game's ad units, it loads and shows the two full-screen formats and the
// bottom banner, and reports every step. Its notifications arrive on the main thread, in a later frame than the call.
#pragma once

#include <QColor>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

#include "engine/core/Event.h"
#include "platform/Service.h"

class AdMediation : public Service<AdMediation> {
 public:
  /// Why one network, or the whole load, gave no ad.
  struct NetworkError {
    int code = 0;
    QString message;
    /// The SDK's own account of the failed load, when it gives one.
    QString adLoadFailureInfo;
    int mediatedNetworkErrorCode = 0;
    QString mediatedNetworkErrorMessage;
  };
  /// A credential's value is a text or a map of texts. Credentials are secrets: never written out in the clear.
  using CredentialValue = std::variant<QString, QList<std::pair<QString, QString>>>;
  /// One network's answer within a waterfall.
  struct NetworkResponse {
    QString mediatedNetwork;
    QString adLoadState;
    qint64 latencyMillis = 0;
    QList<std::pair<QString, CredentialValue>> credentials;
    std::optional<NetworkError> error;
  };
  /// The network waterfall that a load went through.
  struct WaterfallInfo {
    QString name;
    QString testName;
    qint64 latencyMillis = 0;
    QList<NetworkResponse> networkResponses;
  };
  /// A loaded or shown ad.
  struct AdInfo {
    QString adUnitId;
    QString networkName;
    QString creativeIdentifier;
    double revenue = 0;
    QString revenuePrecision;
    std::optional<WaterfallInfo> waterfallInfo;
  };
  struct ErrorInfo {
    int code = 0;
    QString message;
    std::optional<WaterfallInfo> waterfallInfo;
    /// The SDK's own account of the failed load, when it gives one.
    QString adLoadFailureInfo;
    int mediatedNetworkErrorCode = 0;
    QString mediatedNetworkErrorMessage;
  };
  struct Reward {
    QString label;
    int amount = 0;
  };
  /// The settled start.
  struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
  };
  enum class FullScreenFormat { Interstitial, Rewarded };
  enum class BannerPosition { BottomCenter };

  /// One full-screen format's notifications. Each carries the ad unit id first.
  struct FullScreenCallbacks {
    Event<QString, AdInfo> Loaded;
    Event<QString, ErrorInfo> LoadFailed;
    Event<QString, AdInfo> Displayed;
    Event<QString, ErrorInfo, AdInfo> DisplayFailed;
    Event<QString, AdInfo> Clicked;
    Event<QString, AdInfo> Hidden;
    Event<QString, AdInfo> RevenuePaid;
    /// Rewarded ads only.
    Event<QString, Reward, AdInfo> ReceivedReward;
  };
  struct BannerCallbacks {
    Event<QString, AdInfo> Loaded;
    Event<QString, ErrorInfo> LoadFailed;
    Event<QString, AdInfo> Clicked;
    Event<QString, AdInfo> Expanded;
    Event<QString, AdInfo> Collapsed;
    Event<QString, AdInfo> RevenuePaid;
  };

  /// Once, after the SDK's own consent flow, when its start has settled either way.
  Event<SdkConfiguration> SdkInitialized;
  FullScreenCallbacks interstitial;
  FullScreenCallbacks rewarded;
  BannerCallbacks banner;

  FullScreenCallbacks& CallbacksOf(FullScreenFormat format) {
    return format == FullScreenFormat::Rewarded ? rewarded : interstitial;
  }

  virtual void SetVerboseLogging(bool isEnabled) = 0;
  virtual void SetHasUserConsent(bool hasConsented) = 0;
  virtual void SetUserId(const QString& userId) = 0;
  /// Shows the SDK's consent flow when it has not been answered, then starts; `SdkInitialized` follows.
  virtual void InitializeSdk(const QStringList& adUnitIds) = 0;
  virtual bool IsInitialized() const = 0;
  /// The SDK's own screen of its networks and units, over the app.
  virtual void ShowMediationDebugger() = 0;

  virtual void LoadAd(FullScreenFormat format, const QString& adUnitId) = 0;
  virtual bool IsAdReady(FullScreenFormat format, const QString& adUnitId) const = 0;
  virtual void ShowAd(FullScreenFormat format, const QString& adUnitId, const std::optional<QString>& placement,
                      const std::optional<QString>& customData) = 0;

  /// Creating a banner loads its first ad; it stays hidden until shown.
  virtual void CreateBanner(const QString& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const QString& adUnitId, const QColor& color) = 0;
  virtual void SetBannerCustomData(const QString& adUnitId, const QString& customData) = 0;
  virtual void ShowBanner(const QString& adUnitId) = 0;
  virtual void HideBanner(const QString& adUnitId) = 0;
  virtual void LoadBanner(const QString& adUnitId) = 0;
  virtual void StopBannerAutoRefresh(const QString& adUnitId) = 0;
};
