/*
 * Records what happens to the loads and shows of one ad format and answers questions about them.
 * The load methods run their body through `Guarded`: they write the log, send the analytics event,
 * update counters and times, and then call `Raise`, so a listener that asks the journal finds the
 * new entry counted. The counters run for the object's whole life, while the time lists hold
 * recent entries that `Trim` cuts back. `SuccessRatio` and `ToString` read that shared state and
 * change nothing.
 */
#include "ads/metrics/AdMetrics.h"

#include <algorithm>
#include <numeric>

#include "ads/metrics/WaterfallText.h"
#include "engine/core/Text.h"
#include "framework/logging/ULog.h"

namespace {

QString OrEmptyMarker(const QString& text) {
  return text.isEmpty() ? "<empty>" : text;
}

QString TwoDecimals(double value) {
  return Format("{0:.2f}", value);
}

}  // namespace

// The prefix is taken from the parameter, because `_log` is declared ahead of `_adType` and so is
// initialised before it. The controller is kept by reference and must outlive the journal.
AdMetrics::AdMetrics(AdType adType, IAdController& controller)
    : _log(ULogPrefixer::Get(EnumName(adType))), _adType(adType), _controller(controller) {}

// Ends the run of misses but leaves the total alone: after three misses, one ready show and one
// more miss, the total is 4 and the run is 1.
void AdMetrics::LogShowReady() {
  _consecutiveNotReadyCount = 0;
}

void AdMetrics::LogNotReady() {
  Guarded("LogNotReady", [&] {
    ++_notReadyCount;
    ++_consecutiveNotReadyCount;
    Raise(MetricEventType::AdNotReady);
  });
}

void AdMetrics::LogLoadSuccess(const std::optional<AdMediation::AdInfo>& adInfo, float loadTime) {
  Guarded("LogLoadSuccess", [&] {
    const auto info = adInfo.value_or(AdMediation::AdInfo());
    _log.LogLong("AdLoaded event - [" + OrEmptyMarker(info.adUnitId) + "], Network: [" +
                 OrEmptyMarker(info.networkName) + "]; CID " + OrEmptyMarker(info.creativeIdentifier) +
                 "; time: " + TwoDecimals(loadTime) + " s");
    ULog::LogEvent("ad_loaded", {{"ad_type", EnumName(_adType)},
                                 {"ad_network_name", info.networkName},
                                 {"ad_creative_id", info.creativeIdentifier}});
    _loadTimes << loadTime;
    _loadFailuresInARow = 0;
    ++_loadCount;
    Raise(MetricEventType::AdLoadSuccess);
    // Comes after the listeners, so one that throws skips it. The list is then one longer, and the
    // next trim, which goes by size, catches up.
    Trim(_loadTimes, "AdMetrics: Success - have {0} entries, trimming");
  });
}

void AdMetrics::LogLoadFailure(const std::optional<AdMediation::ErrorInfo>& errorInfo, float timeSpentWaiting) {
  Guarded("LogLoadFailure", [&] {
    // A banner's waiting time says nothing: its loads follow the display interval.
    const bool timesItsWait = _adType != AdType::Banner && _adType != AdType::Banned;
    const auto error = errorInfo.value_or(AdMediation::ErrorInfo());
    _log.LogError(Format("LoadFailed({0} s), c: {1} - {2}", timesItsWait ? TwoDecimals(timeSpentWaiting) : "N/A",
                         errorInfo ? error.code : -1, OrEmptyMarker(error.message)));
    if (!error.adLoadFailureInfo.isEmpty()) _log.LogLong("Info: " + error.adLoadFailureInfo);
    _log.LogError(Format("Network error info: {0}: {1}", error.mediatedNetworkErrorCode,
                         OrEmptyMarker(error.mediatedNetworkErrorMessage)));
    ULog::LogEvent("ad_failed_to_load", {{"ad_type", EnumName(_adType)}});
    _failTimes << timeSpentWaiting;
    ++_loadFailuresInARow;
    ++_loadFailureCount;
    // Needs the run already raised above: two failures, a success and another failure leave the
    // maximum at 2.
    _maxConsecutiveLoadFailures = std::max(_maxConsecutiveLoadFailures, _loadFailuresInARow);
    Raise(MetricEventType::AdLoadFailed, {}, errorInfo);
    Trim(_failTimes, "AdMetrics: Failure - have {0} entries, trimming");
  });
}

void AdMetrics::LogDisplayFailure(const std::optional<AdMediation::AdInfo>& adInfo,
                                  const std::optional<AdMediation::ErrorInfo>& errorInfo) {
  // Counted ahead of `Guarded`, so the failure counts even if logging or sending it throws.
  ++_displayFailureCount;
  Guarded("LogDisplayFailure", [&] {
    const auto error = errorInfo.value_or(AdMediation::ErrorInfo());
    const auto info = adInfo.value_or(AdMediation::AdInfo());
    _log.LogError(Format("AdDisplayFailed - Error code {0}; {1}", errorInfo ? QString::number(error.code) : "",
                         OrEmptyMarker(error.message)));
    if (!error.adLoadFailureInfo.isEmpty()) _log.LogError("Ad load failure info: " + error.adLoadFailureInfo);
    _log.LogError(Format("Network info: Code {0}, {1}", error.mediatedNetworkErrorCode,
                         OrEmptyMarker(error.mediatedNetworkErrorMessage)));
    // A missing error is sent as code -1, since this field is a number, whereas the log line above
    // leaves the code blank.
    ULog::LogEvent("ad_failed_to_display", {{"ad_type", EnumName(_adType)},
                                            {"error_code", qint64{errorInfo ? error.code : -1}},
                                            {"ad_network_name", info.networkName},
                                            {"ad_creative_id", info.creativeIdentifier}});
    Raise(MetricEventType::DisplayFailed, adInfo, errorInfo);
  });
}

float AdMetrics::SuccessRatio() const {
  // Display failures play no part. Three loads and one failure give 3 / 4 = 0.75; before any load
  // has ended the ratio is 1, which also avoids dividing by zero.
  const int ended = _loadCount + _loadFailureCount;
  return ended == 0 ? 1.0F : static_cast<float>(_loadCount) / static_cast<float>(ended);
}

QString AdMetrics::ToString() const {
  QStringList lines{
      Format("Metrics for {0} [{1}]:", EnumName(_adType), _controller.AdUnitId()),
      "Summary:",
      ">State: " + NameOf(_controller.State()),
      Format(">Loads: {0}; Fails: {1}; DisplayFails: {2}", _loadCount, _loadFailureCount, _displayFailureCount),
      ">Success rate: " + TwoDecimals(SuccessRatio() * 100.0) + "%",
      Format(">NotReady: {0}; consecutive not ready: {1}", _notReadyCount, _consecutiveNotReadyCount),
      Format(">Max consecutive load failures: {0}", _maxConsecutiveLoadFailures),
      "->Timing (min/avg/max):",
      Format("-->Load: {0:.2f} s/{1:.2f} s/{2:.2f} s", MinLoadTime(), AverageLoadTime(), MaxLoadTime()),
      Format("-->Fail: {0:.2f} s/{1:.2f} s/{2:.2f} s", MinFailTime(), AverageFailTime(), MaxFailTime()),
  };
  QStringList lastLoads;
  // With 12 times the list is read from index 7; with 3 the start would be -2 and is raised to 0,
  // so all three are shown.
  for (const float time : _loadTimes.mid(std::max<qsizetype>(0, _loadTimes.size() - 5))) {
    lastLoads << TwoDecimals(time);
  }
  lines << "-->Last 5 load times: " + lastLoads.join(',');
  if (_controller.State() == ControllerState::LoadingAd) {
    lines << "-->Wait time so far: " + TwoDecimals(_controller.AdWaitTime()) + " s";
  }
  lines << WaterfallText::Lines(_controller.LastKnownWaterfall());
  return lines.join('\n');
}

float AdMetrics::Average(const QList<float>& times) {
  if (times.isEmpty()) return 0;
  return std::accumulate(times.begin(), times.end(), 0.0F) / static_cast<float>(times.size());
}

float AdMetrics::Min(const QList<float>& times) {
  // An empty list gives 0, because `min_element` would return the end iterator, which must not be
  // dereferenced.
  return times.isEmpty() ? 0 : *std::ranges::min_element(times);
}

float AdMetrics::Max(const QList<float>& times) {
  return times.isEmpty() ? 0 : *std::ranges::max_element(times);
}

// Nothing is rolled back when `record` throws: the steps it finished stay, and the ones after the
// throw are skipped.
void AdMetrics::Guarded(const QString& operation, const std::function<void()>& record) const {
  try {
    record();
  } catch (...) {
    _log.Log(std::current_exception(), operation, false, true);
  }
}

void AdMetrics::Raise(MetricEventType type, const std::optional<AdMediation::AdInfo>& adInfo,
                      const std::optional<AdMediation::ErrorInfo>& errorInfo) {
  _onMetricEvent.Raise(&_controller, _adType, type, adInfo, errorInfo);
}

void AdMetrics::Trim(QList<float>& times, const QString& message) const {
  // Acts at 20 entries, not at 11, so the front is cut once in about ten entries: the oldest 20 -
  // 10 = 10 go and the newest 10 stay.
  if (times.size() < kMaxTimes) return;
  _log.LogVerbose(QString(message).replace("{0}", QString::number(times.size())));
  times.remove(0, times.size() - kKeptTimes);
}
