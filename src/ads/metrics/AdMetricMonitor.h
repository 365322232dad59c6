// Watches the three formats' journals: it warns about long loads and, when the ads look unhealthy past the remote
// thresholds, sends one ad health report, at most once a run and once an interval.
#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>

#include "ads/controllers/IAdController.h"
#include "backend/remote_config/RemoteConfig.h"

/// Its owner subscribes `OnMetricEvent` to the journals. It holds them by weak handle, so that controllers may be
/// rebuilt under it: a journal that is gone reads as empty.
class AdMetricMonitor final : public QObject {
 public:
  static constexpr auto kLastReportKey = "lastAdMetricsReport";
  /// Between two lines of the text report, which go out last line first.
  static constexpr double kReportLineSeconds = 0.015;

  /// Reads the remote thresholds now; `remoteConfig` must outlive this call.
  AdMetricMonitor(std::weak_ptr<const IAdMetrics> rewardedMetrics, std::weak_ptr<const IAdMetrics> interstitialMetrics,
                  std::weak_ptr<const IAdMetrics> bannerMetrics, const RemoteConfig& remoteConfig);
  ~AdMetricMonitor() override;

  void OnMetricEvent(IAdController* controller, AdType adType, IAdMetrics::MetricEventType evt,
                     const std::optional<AdMediation::AdInfo>& adInfo,
                     const std::optional<AdMediation::ErrorInfo>& errorInfo);

  /// None sent in this run, and the interval since the stored one is over.
  bool IsReportAvailable() const;
  const QDateTime& LastReportDate() const { return _lastReportDate; }

 private:
  struct Thresholds {
    int consecutiveNotReadyRewarded = 0;
    int consecutiveNotReadyInterstitial = 0;
    int consecutiveNotReady = 0;
    int consecutiveLoadFailuresRewarded = 0;
    int consecutiveLoadFailuresInterstitial = 0;
    int consecutiveLoadFailures = 0;
    float adLoadTimeWarnSeconds = 0;
    int reportIntervalHours = 0;
  };

  /// Only the full-screen formats count towards a report.
  static bool IncludeInLoadFailuresMetric(AdType adType);
  static Thresholds ReadThresholds(const RemoteConfig& remoteConfig);
  void LogThresholds() const;
  void ReadLastReportDate();

  void HandleAdNotReady(const IAdController& controller, AdType adType) const;
  std::optional<QString> ShouldTriggerReport() const;
  void ReportAdMetrics(AdType triggeringAdType, const QString& reason);
  QString FullReport() const;
  void RecordReportSent();
  Task<> SendReport(QString fullReport);

  const std::weak_ptr<const IAdMetrics> _rewardedMetrics;
  const std::weak_ptr<const IAdMetrics> _interstitialMetrics;
  const std::weak_ptr<const IAdMetrics> _bannerMetrics;
  const Thresholds _thresholds;
  QDateTime _lastReportDate;
  int _consecutiveLoadFailures = 0;
  bool _alreadyTriggered = false;
};
