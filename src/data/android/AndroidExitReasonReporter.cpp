/*
 * Goes through the exit records that Android keeps for this app and sends an analytics event for
 * each unusual one whose pid is not yet in the preferences. The pids already reported are stored
 * as one joined string, read before the records and rewritten after them.
 */
#include "data/android/AndroidExitReasonReporter.h"

#include <QSet>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/logging/ULog.h"
#include "platform/AndroidSide.h"

namespace AndroidExitReasonReporter {
namespace {

constexpr auto kReportedPidsKey = "__exitReasonReportedPids";
constexpr QChar kSeparator = ';';
/// One bit for each unusual reason among the codes 0 to 12.
constexpr unsigned kUnusualReasons = 0x12F8;
constexpr int kLastMaskedReason = 12;

bool reported = false;

bool IsUnusualExitReason(int reason) {
  // The range test comes first, as shifting by a negative or too large count is undefined. Reason
  // 3 shifts the mask to 0x25F, whose lowest bit is set, so it counts; reason 8 gives 0x12, so it
  // does not.
  return reason >= 0 && reason <= kLastMaskedReason && ((kUnusualReasons >> reason) & 1U) != 0;
}

void ReportNewUnusualExits() {
  const QString stored = Preferences::GetString(kReportedPidsKey);
  QSet<QString> pids;
  for (const QString& pid : stored.split(kSeparator, Qt::SkipEmptyParts)) pids.insert(pid);

  const auto records = AndroidSide::Get().GetHistoricalProcessExitReasons(Application::Identifier());
  for (const auto& record : records.value_or(std::vector<AndroidSide::ExitRecord>())) {
    const QString pid = QString::number(record.pid);
    if (!IsUnusualExitReason(record.reason) || pids.contains(pid)) continue;
    const auto reason = static_cast<AnalyticsEvents::ExitReason>(record.reason);
    Console::Warning(Format("Exit {0} {1} {2}", reason, record.description.value_or(QString()), record.pid));
    // Added at once, so a second record with the same pid in this list is skipped too.
    pids.insert(pid);
    AnalyticsEvents::SendExitReasonEvent(reason, record.description, record.pid);
  }

  QStringList sorted(pids.begin(), pids.end());
  // A QSet has no fixed order. Sorting gives the same pids the same text, which lets the
  // comparison below skip a needless save. The order is that of strings: "812" comes before "97".
  sorted.sort();
  const QString joined = sorted.join(kSeparator);
  if (joined == stored) return;
  ULog::LogWarningThreadSafeQueued("new exit reasons reported, updating stored pids");
  Preferences::SetString(kReportedPidsKey, joined);
  Preferences::Save();
}

}  // namespace

void CheckAndReportUnusualExits() {
  // Set first, so that a failed attempt is not made again in this process.
  if (std::exchange(reported, true)) return;
  try {
    ReportNewUnusualExits();
  } catch (...) {
    ULog::LogErrorThreadSafeQueued(Format("Failed to report exit reasons: {0}", MessageOf(std::current_exception())));
  }
}

}  // namespace AndroidExitReasonReporter
