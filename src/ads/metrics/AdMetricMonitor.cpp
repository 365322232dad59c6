/*
 * Takes each metric event of the full-screen formats, keeps one run of failures across both, and
 * then compares that run and the journals' own runs with the thresholds. The first threshold
 * reached asks for a report, which goes out only if this run has sent none and the stored interval
 * is over. A report is one analytics event with the figures of all three journals, followed by a
 * longer text logged line by line. Its time is saved in the preferences, which is how the interval
 * holds across restarts.
 */
#include "ads/metrics/AdMetricMonitor.h"

#include <QStack>

#include "ads/metrics/BinaryDate.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"

namespace {

constexpr double kSecondsPerHour = 3600;

/// The eight figures of one journal in the health event, each name behind `prefix`; zeros for a journal that is gone.
void AddParametersFor(Analytics::Parameters& parameters, const IAdMetrics* metrics, const QString& prefix) {
  // Guards each read against a null journal. The zero has the type the reader would return, so the
  // event carries the same names and types either way; decltype does not evaluate its operand, so
  // nothing is dereferenced there.
  const auto figure = [&](auto read) { return metrics ? read(*metrics) : decltype(read(*metrics)){}; };
  parameters.push_back(
      {prefix + "_success_ratio", figure([](const IAdMetrics& m) { return double{m.SuccessRatio()}; })});
  parameters.push_back({prefix + "_load_count", figure([](const IAdMetrics& m) { return qint64{m.LoadCount()}; })});
  parameters.push_back(
      {prefix + "_display_fail_count", figure([](const IAdMetrics& m) { return qint64{m.DisplayFailureCount()}; })});
  parameters.push_back({prefix + "_max_consecutive_load_fail_count",
                        figure([](const IAdMetrics& m) { return qint64{m.MaxConsecutiveLoadFailures()}; })});
  parameters.push_back(
      {prefix + "_avg_load_time", figure([](const IAdMetrics& m) { return double{m.AverageLoadTime()}; })});
  parameters.push_back(
      {prefix + "_max_load_time", figure([](const IAdMetrics& m) { return double{m.MaxLoadTime()}; })});
  parameters.push_back(
      {prefix + "_avg_fail_time", figure([](const IAdMetrics& m) { return double{m.AverageFailTime()}; })});
  // There is no maximum of the not-ready runs: the current one stands for it.
  parameters.push_back({prefix + "_max_consecutive_not_ready_count",
                        figure([](const IAdMetrics& m) { return qint64{m.ConsecutiveNotReadyCount()}; })});
}

// The journal's current run; a journal that is gone counts as 0.
int NotReadyRunOf(const std::shared_ptr<const IAdMetrics>& metrics) {
  return metrics ? metrics->ConsecutiveNotReadyCount() : 0;
}

// The journal's highest run, not its current one, so this figure and the one above react
// differently to a recovery.
int LoadFailureRunOf(const std::shared_ptr<const IAdMetrics>& metrics) {
  return metrics ? metrics->MaxConsecutiveLoadFailures() : 0;
}

}  // namespace

// The date starts at 1970, so with nothing stored the interval is long over and the first
// unhealthy run may report at once.
AdMetricMonitor::AdMetricMonitor(std::weak_ptr<const IAdMetrics> rewardedMetrics,
                                 std::weak_ptr<const IAdMetrics> interstitialMetrics,
                                 std::weak_ptr<const IAdMetrics> bannerMetrics, const RemoteConfig& remoteConfig)
    : _rewardedMetrics(std::move(rewardedMetrics)),
      _interstitialMetrics(std::move(interstitialMetrics)),
      _bannerMetrics(std::move(bannerMetrics)),
      _thresholds(ReadThresholds(remoteConfig)),
      _lastReportDate(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC) {
  ReadLastReportDate();
  LogThresholds();
}

AdMetricMonitor::~AdMetricMonitor() {
  Owner::End(this);
}

// Copies plain values, so remote changes that arrive later do not affect a monitor that already
// exists.
AdMetricMonitor::Thresholds AdMetricMonitor::ReadThresholds(const RemoteConfig& remoteConfig) {
  return {.consecutiveNotReadyRewarded = remoteConfig.ConsecutiveNotReadyThresholdRewarded(),
          .consecutiveNotReadyInterstitial = remoteConfig.ConsecutiveNotReadyThresholdInterstitial(),
          .consecutiveNotReady = remoteConfig.ConsecutiveNotReadyThreshold(),
          .consecutiveLoadFailuresRewarded = remoteConfig.ConsecutiveLoadFailureThresholdRewarded(),
          .consecutiveLoadFailuresInterstitial = remoteConfig.ConsecutiveLoadFailureThresholdInterstitial(),
          .consecutiveLoadFailures = remoteConfig.ConsecutiveLoadFailureThreshold(),
          .adLoadTimeWarnSeconds = remoteConfig.AdLoadTimeWarnThreshold(),
          .reportIntervalHours = remoteConfig.AdMetricReportIntervalHours()};
}

// A missing or unreadable date leaves the 1970 start value in place. Bad text is logged and not
// thrown, since this runs inside the constructor.
void AdMetricMonitor::ReadLastReportDate() {
  const QString stored = Preferences::GetString(kLastReportKey);
  if (stored.isEmpty()) return;
  try {
    _lastReportDate = BinaryDate::FromBinaryText(stored);
  } catch (...) {
    ULog::LogWarning("AdMetricMonitor: failed to parse last report date: " + MessageOf(std::current_exception()));
  }
}

void AdMetricMonitor::LogThresholds() const {
  const auto logValue = [&](const char* name, auto value) {
    ULog::LogVerbose(Format("AdMetricMonitor: {0} = {1}", QString(name), value));
  };
  logValue("ConsecutiveNotReadyThresholdRewarded", _thresholds.consecutiveNotReadyRewarded);
  logValue("ConsecutiveNotReadyThresholdInterstitial", _thresholds.consecutiveNotReadyInterstitial);
  logValue("ConsecutiveNotReadyThreshold", _thresholds.consecutiveNotReady);
  logValue("ConsecutiveLoadFailureThresholdRewarded", _thresholds.consecutiveLoadFailuresRewarded);
  logValue("ConsecutiveLoadFailureThresholdInterstitial", _thresholds.consecutiveLoadFailuresInterstitial);
  logValue("ConsecutiveLoadFailureThreshold", _thresholds.consecutiveLoadFailures);
  logValue("AdLoadTimeWarnThreshold", _thresholds.adLoadTimeWarnSeconds);
  logValue("AdMetricReportIntervalHours", _thresholds.reportIntervalHours);
}

bool AdMetricMonitor::IncludeInLoadFailuresMetric(AdType adType) {
  return adType == AdType::Rewarded || adType == AdType::Interstitial;
}

void AdMetricMonitor::OnMetricEvent(IAdController* controller, AdType adType, IAdMetrics::MetricEventType evt,
                                    const std::optional<AdMediation::AdInfo>& /*adInfo*/,
                                    const std::optional<AdMediation::ErrorInfo>& /*errorInfo*/) {
  using enum IAdMetrics::MetricEventType;
  // Banner events end here: they neither count nor trigger. The banner's journal appears only as
  // figures in a report that another format set off.
  if (!IncludeInLoadFailuresMetric(adType)) return;
  switch (evt) {
    case AdLoadFailed:
    // Both kinds of failure and both formats share this run. A rewarded load failure followed by
    // an interstitial display failure makes 2, and one successful load of either format sets it
    // back to 0.
    case DisplayFailed: ++_consecutiveLoadFailures; break;
    case AdLoadSuccess: _consecutiveLoadFailures = 0; break;
    case AdNotReady:
      if (controller) HandleAdNotReady(*controller, adType);
      break;
    // Returns at once, so an unsupported event cannot trigger a report.
    default: ULog::LogError("'" + NameOf(evt) + "' is not a supported metric"); return;
  }
  // Reached after a successful load too, because the journals' own runs may still be at a
  // threshold.
  const auto reason = ShouldTriggerReport();
  if (!reason) return;
  if (IsReportAvailable()) {
    ReportAdMetrics(adType, *reason);
    return;
  }
  // With an interval of 24 hours and a report 6 hours ago (21600 s), 18.00 hours are left. If
  // nothing is left, the refusal can only come from the limit of one report a run, hence the other
  // text.
  const double hoursLeft = _thresholds.reportIntervalHours - _lastReportDate.secsTo(Time::UtcNow()) / kSecondsPerHour;
  ULog::LogVerbose("ad metric conditions triggered, but ignored: " +
                   (hoursLeft > 0 ? Format("{0:.2f} hours until report can be sent again", hoursLeft)
                                  : QString("new session required")));
}

void AdMetricMonitor::HandleAdNotReady(const IAdController& controller, AdType adType) const {
  // A long wait matters only while a load is still running; a controller in another state, or one
  // with an ad ready, has nothing to warn about.
  if (controller.State() != ControllerState::LoadingAd || controller.AdReady()) return;
  const float waitTime = controller.AdWaitTime();
  if (waitTime < _thresholds.adLoadTimeWarnSeconds) return;
  // Independent of the report and its interval: each not-ready event past the threshold sends this
  // again.
  ULog::LogEvent("ad_long_load", {{"ad_type", EnumName(adType)}, {"ad_wait_time", double{waitTime}}});
  ULog::LogWarning(Format("wait time for {0} exceeds threshold {1} s: {2} s", EnumName(adType),
                          _thresholds.adLoadTimeWarnSeconds, waitTime));
}

// Returns the text of the first threshold reached, or nothing. The per-format checks precede the
// combined ones, so the reason names a format where it can.
std::optional<QString> AdMetricMonitor::ShouldTriggerReport() const {
  // The locks are held to the end of the method, so both figures of a format come from the same
  // live journal.
  const auto rewarded = _rewardedMetrics.lock();
  const auto interstitial = _interstitialMetrics.lock();
  const auto check = [](int value, int threshold, const char* reason) -> std::optional<QString> {
    // Reaching the threshold is enough: 5 against 5 gives "... 5 >= 5". A threshold of 0 is met
    // even by a count of 0.
    if (value < threshold) return std::nullopt;
    return QString(reason).replace("{0}", QString::number(value)).replace("{1}", QString::number(threshold));
  };
  // The combined sum can trigger when neither format does: with limits of 5 each and 6 together,
  // runs of 3 and 3 pass the single checks and meet the sum.
  for (const auto& reason :
       {check(NotReadyRunOf(rewarded), _thresholds.consecutiveNotReadyRewarded,
              "rewarded consecutive not ready count {0} >= {1}"),
        check(LoadFailureRunOf(rewarded), _thresholds.consecutiveLoadFailuresRewarded,
              "rewarded max consecutive load failures {0} >= {1}"),
        check(NotReadyRunOf(interstitial), _thresholds.consecutiveNotReadyInterstitial,
              "interstitial consecutive not ready count {0} >= {1}"),
        check(LoadFailureRunOf(interstitial), _thresholds.consecutiveLoadFailuresInterstitial,
              "interstitial max consecutive load failures {0} >= {1}"),
        check(NotReadyRunOf(rewarded) + NotReadyRunOf(interstitial), _thresholds.consecutiveNotReady,
              "consecutive not ready count (combined) {0} >= {1}"),
        check(_consecutiveLoadFailures, _thresholds.consecutiveLoadFailures,
              "combined consecutive load failures {0} >= {1}")}) {
    if (reason) return reason;
  }
  return std::nullopt;
}

bool AdMetricMonitor::IsReportAvailable() const {
  // An interval of 24 hours needs 86400 full seconds. The widening to qint64 comes before the
  // multiplication, so a large remote value cannot overflow an int.
  return !_alreadyTriggered && _lastReportDate.secsTo(Time::UtcNow()) >= qint64{_thresholds.reportIntervalHours} * 3600;
}

void AdMetricMonitor::ReportAdMetrics(AdType triggeringAdType, const QString& reason) {
  try {
    ULog::LogVerbose("Sending full ad metrics report: " + reason);
    Analytics::Parameters parameters{{"triggering_ad_type", EnumName(triggeringAdType)}};
    // The temporary shared pointer from lock() lives until the end of the full statement, so the
    // raw pointer stays valid for the whole call.
    AddParametersFor(parameters, _rewardedMetrics.lock().get(), "rew");
    AddParametersFor(parameters, _interstitialMetrics.lock().get(), "int");
    AddParametersFor(parameters, _bannerMetrics.lock().get(), "ban");
    ULog::LogEvent("ad_metrics", parameters);
    // Not awaited, so the report is recorded without waiting for the lines. The text is built in
    // full first and needs no journal afterwards.
    SendReport(FullReport());
  } catch (...) {
    ULog::Log(std::current_exception(), "AdMetricMonitor:ReportAdMetrics", false, true);
  }
  // Outside the try block on purpose of the limit: a report that threw counts as sent too, so it
  // is not repeated with every following event.
  RecordReportSent();
}

// Builds the text from the shared failure run and one block for each journal; a journal that is
// gone gets a placeholder, so the three blocks are always there.
QString AdMetricMonitor::FullReport() const {
  QStringList lines{"========== Ad Metrics Report ==========",
                    Format("consecutive load fails: {0}", _consecutiveLoadFailures)};
  const std::pair<const char*, const std::weak_ptr<const IAdMetrics>*> journals[] = {
      {"Rewarded", &_rewardedMetrics}, {"Interstitial", &_interstitialMetrics}, {"Banner", &_bannerMetrics}};
  for (const auto& [name, journal] : journals) {
    const auto metrics = journal->lock();
    lines << ">>>>> Metrics for " + QString(name) + " ";
    lines << (metrics ? metrics->ToString() : QString("<no journal>"));
    lines << "<<<<< End metrics for " + QString(name);
  }
  lines << "=======================================";
  return lines.join('\n');
}

void AdMetricMonitor::RecordReportSent() {
  _lastReportDate = Time::UtcNow();
  // Written as the number in text form that ReadLastReportDate parses at the next start; the two
  // must change together.
  Preferences::SetString(kLastReportKey, QString::number(BinaryDate::ToBinary(_lastReportDate)));
  // Closes reporting for the rest of this run, even if the interval ends during it.
  _alreadyTriggered = true;
  ULog::LogVerbose(Format("Finished report, saved report timestamp. Min time to next report: {0} hours",
                          _thresholds.reportIntervalHours));
  Preferences::Save();
}

// Takes the text by value because the coroutine suspends: the caller's temporary is gone by the
// time the later lines are logged.
Task<> AdMetricMonitor::SendReport(QString fullReport) {
  // A stack turns the order round, so a log read from the newest entry down shows the report from
  // its header to its footer.
  QStack<QString> lines;
  for (const QString& line : fullReport.split('\n')) {
    if (!line.trimmed().isEmpty()) lines.push("[metric] " + line);
  }
  while (!lines.isEmpty()) {
    // The pause precedes every line, the first included, and spreads the output: 40 lines take at
    // least 0.6 s.
    co_await Tasks::Delay(kReportLineSeconds);
    ULog::LogLong(lines.pop());
  }
}
