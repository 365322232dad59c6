// What the ad health monitor reads of one format's journal, and the entries that the journal announces.
#pragma once

#include "ads/controllers/AdType.h"
#include "engine/core/Event.h"
#include "platform/AdMediation.h"

class IAdController;

class IAdMetrics {
 public:
  enum class MetricEventType { AdLoadFailed, AdNotReady, DisplayFailed, AdLoadSuccess };
  /// The controller, its format, the entry, and the SDK's ad or error record when the entry has one.
  using AdMetricEvent = Event<IAdController*, AdType, MetricEventType, std::optional<AdMediation::AdInfo>,
                              std::optional<AdMediation::ErrorInfo>>;

  virtual ~IAdMetrics() = default;

  /// Raised after every entry.
  virtual AdMetricEvent& OnMetricEvent() = 0;
  /// Show attempts without a ready ad since the last ready one.
  virtual int ConsecutiveNotReadyCount() const = 0;
  /// In seconds, over the recent loads; 0 without any.
  virtual float AverageLoadTime() const = 0;
  virtual float MaxLoadTime() const = 0;
  virtual float AverageFailTime() const = 0;
  virtual int DisplayFailureCount() const = 0;
  virtual int LoadCount() const = 0;
  virtual int MaxConsecutiveLoadFailures() const = 0;
  /// From 0 to 1; 1 before any load has ended.
  virtual float SuccessRatio() const = 0;
  /// The journal as text, for the health report.
  virtual QString ToString() const = 0;
};

inline QString NameOf(IAdMetrics::MetricEventType type) {
  switch (type) {
    case IAdMetrics::MetricEventType::AdLoadFailed: return "AdLoadFailed";
    case IAdMetrics::MetricEventType::AdNotReady: return "AdNotReady";
    case IAdMetrics::MetricEventType::DisplayFailed: return "DisplayFailed";
    case IAdMetrics::MetricEventType::AdLoadSuccess: return "AdLoadSuccess";
  }
  return QString::number(static_cast<int>(type));
}
