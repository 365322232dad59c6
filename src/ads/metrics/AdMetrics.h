// One ad format's journal: it counts loads, load failures, display failures and show attempts without an ad, keeps the
// recent load and failure times, sends the per-ad analytics events and announces every entry.
#pragma once

#include <QList>

#include "ads/controllers/IAdController.h"
#include "framework/logging/ULogPrefixer.h"

/// Made and owned by its controller. A record operation never throws into the controller, not even for an error of a
/// listener: it logs the error and what it had counted stays counted.
class AdMetrics final : public IAdMetrics {
 public:
  /// Longer lists are cut back to the newest `kKeptTimes`.
  static constexpr qsizetype kMaxTimes = 20;
  static constexpr qsizetype kKeptTimes = 10;

  AdMetrics(AdType adType, IAdController& controller);

  void LogShowReady();
  void LogNotReady();
  void LogLoadSuccess(const std::optional<AdMediation::AdInfo>& adInfo, float loadTime);
  void LogLoadFailure(const std::optional<AdMediation::ErrorInfo>& errorInfo, float timeSpentWaiting);
  void LogDisplayFailure(const std::optional<AdMediation::AdInfo>& adInfo,
                         const std::optional<AdMediation::ErrorInfo>& errorInfo);

  AdMetricEvent& OnMetricEvent() override { return _onMetricEvent; }
  int ConsecutiveNotReadyCount() const override { return _consecutiveNotReadyCount; }
  float AverageLoadTime() const override { return Average(_loadTimes); }
  float MinLoadTime() const { return Min(_loadTimes); }
  float MaxLoadTime() const override { return Max(_loadTimes); }
  float AverageFailTime() const override { return Average(_failTimes); }
  float MinFailTime() const { return Min(_failTimes); }
  float MaxFailTime() const { return Max(_failTimes); }
  int DisplayFailureCount() const override { return _displayFailureCount; }
  int LoadCount() const override { return _loadCount; }
  int LoadFailureCount() const { return _loadFailureCount; }
  int MaxConsecutiveLoadFailures() const override { return _maxConsecutiveLoadFailures; }
  int NotReadyCount() const { return _notReadyCount; }
  float SuccessRatio() const override;
  QString ToString() const override;

 private:
  static float Average(const QList<float>& times);
  static float Min(const QList<float>& times);
  static float Max(const QList<float>& times);

  /// Runs `record`, and logs what escapes it under the operation's name.
  void Guarded(const QString& operation, const std::function<void()>& record) const;
  void Raise(MetricEventType type, const std::optional<AdMediation::AdInfo>& adInfo = {},
             const std::optional<AdMediation::ErrorInfo>& errorInfo = {});
  /// `message` has the count of times as "{0}".
  void Trim(QList<float>& times, const QString& message) const;

  QList<float> _loadTimes;
  QList<float> _failTimes;
  const ULogPrefixer _log;
  const AdType _adType;
  IAdController& _controller;
  int _loadFailuresInARow = 0;
  int _loadFailureCount = 0;
  int _displayFailureCount = 0;
  int _loadCount = 0;
  int _maxConsecutiveLoadFailures = 0;
  AdMetricEvent _onMetricEvent;
  int _notReadyCount = 0;
  int _consecutiveNotReadyCount = 0;
};
