/*
 * Turns the time left until a UTC moment into text in one of three styles and signals the start
 * and the end. SetEndTime starts a run, OnUpdate ends it once the clock reaches the moment, and
 * Redraw does the drawing for both. Redraw remembers the clock second it last drew, so calls in
 * each frame cost little. Code that needs a fresh drawing resets that second to -1 first.
 */
#include "ui/widgets/CountdownTimer.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/time/Time.h"

namespace {

using std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

/// The designer's format, checked only when it is used.
template <class... Args>
QString FormatWith(const QString& pattern, const Args&... args) {
  // The pattern is known only at run time, so a mistake such as "{2}" with two arguments surfaces
  // here; the new error names the pattern.
  try {
    return QString::fromStdString(fmt::format(fmt::runtime(pattern.toStdString()), args...));
  } catch (const fmt::format_error& error) {
    throw ArgumentError(QString("The countdown format '%1' does not fit: %2").arg(pattern, error.what()));
  }
}

/// The span in whole days and its hours, minutes and seconds.
struct Parts {
  qint64 days;
  qint64 hours;
  qint64 minutes;
  qint64 seconds;
};

// The casts drop fractions and each remainder strips the larger units: 93,784,000 ms gives 1 day,
// 2 hours, 3 minutes and 4 seconds, and 59,999 ms gives 59 seconds.
Parts PartsOf(CountdownTimer::TimeSpan span) {
  return {duration_cast<days>(span).count(), duration_cast<hours>(span).count() % 24,
          duration_cast<minutes>(span).count() % 60, duration_cast<seconds>(span).count() % 60};
}

QString Unit(qint64 number, const char* one, const char* many) {
  return number == 1 ? one : many;
}

}  // namespace

void CountdownTimer::SetEndTime(const QDateTime& endTimeUtc, bool notifyStart) {
  _endTimeUtc = endTimeUtc.toUTC();
  // A moment already past starts a run as well: it draws zero, and the next OnUpdate ends it with
  // timerEnd.
  SetIsEnded(false);
  _lastTimerUpdateSecondValue = -1;
  Redraw();
  if (notifyStart) emit timerStart(_endTimeUtc);
}

void CountdownTimer::SetEnded(bool notify) {
  if (_isEnded) return;
  // Redraw uses the flag to choose between the end text and the time, so it is set first; timerEnd
  // comes last, when the text is already final.
  SetIsEnded(true);
  _lastTimerUpdateSecondValue = -1;
  Redraw();
  if (notify) emit timerEnd();
}

void CountdownTimer::OnEnable() {
  _lastTimerUpdateSecondValue = -1;
  Redraw();
}

void CountdownTimer::OnUpdate() {
  if (_isEnded) return;
  if (Time::UtcNow() >= _endTimeUtc) return SetEnded(true);
  Redraw();
}

void CountdownTimer::Redraw() {
  if (_isEnded && hasEndText) {
    if (countdownText) countdownText->setProperty("text", textShownOnEnd);
    return;
  }
  const QDateTime now = Time::UtcNow();
  const int second = now.time().second();
  // Clock seconds run from 0 to 59, so a stored -1 never matches and the drawing goes ahead.
  if (second == _lastTimerUpdateSecondValue) return;
  _lastTimerUpdateSecondValue = second;
  const TimeSpan timeLeft(now >= _endTimeUtc ? 0 : now.msecsTo(_endTimeUtc));

  QString text;
  switch (timerStyle) {
    case Style::Formatted: text = GetTimingTextFormatted(timeLeft); break;
    case Style::MostSignificant: text = GetTimingTextMostSignificant(timeLeft); break;
    case Style::TwoMostSignificant: text = GetTimingTextTwoMostSignificant(timeLeft); break;
    default: throw ArgumentOutOfRangeError("timerStyle");
  }
  if (countdownText) countdownText->setProperty("text", text);
}

void CountdownTimer::SetIsEnded(bool isEnded) {
  if (std::exchange(_isEnded, isEnded) != isEnded) emit endedChanged();
}

QString CountdownTimer::CombinePrefixSuffix(const QString& prefix, const QString& suffix) const {
  return FormatWith(prefixSuffixFormat, prefix.toStdString(), suffix.toStdString());
}

QString CountdownTimer::GetTimingTextFormatted(TimeSpan timeLeft) const {
  const Parts parts = PartsOf(timeLeft);
  // Days are folded into the hours, so 1 day, 2 hours, 3 minutes and 4 seconds shows as 26H 03M
  // 04S in the default format.
  return CombinePrefixSuffix(FormatWith(timeFormat, parts.days * 24 + parts.hours, parts.minutes, parts.seconds), {});
}

QString CountdownTimer::GetTimingTextMostSignificant(TimeSpan timeLeft) const {
  const Parts parts = PartsOf(timeLeft);
  const auto combine = [this](qint64 number, const QString& unit) {
    return CombinePrefixSuffix(QString::number(number), unit);
  };
  // The first limit that the span is below picks the unit, and the rest is dropped: 90 seconds
  // reads "1 minute".
  if (timeLeft < minutes(1)) return combine(parts.seconds, Unit(parts.seconds, "second", "seconds"));
  if (timeLeft < hours(1)) return combine(parts.minutes, Unit(parts.minutes, "minute", "minutes"));
  if (timeLeft < days(1)) return combine(parts.hours, Unit(parts.hours, "hour", "hours"));
  return combine(parts.days, Unit(parts.days, "day", "days"));
}

QString CountdownTimer::GetTimingTextTwoMostSignificant(TimeSpan timeLeft) const {
  const Parts parts = PartsOf(timeLeft);
  QString text;
  // The larger unit is kept even at zero: 45 seconds reads "0m 45s", and 90 seconds reads "1m
  // 30s".
  if (timeLeft < hours(1)) {
    text = QString("%1m %2s").arg(parts.minutes).arg(parts.seconds);
  } else if (timeLeft < days(1)) {
    text = QString("%1h %2m").arg(parts.hours).arg(parts.minutes);
  } else {
    text = QString("%1d %2h").arg(parts.days).arg(parts.hours);
  }
  return CombinePrefixSuffix(text, {});
}

#include "moc_CountdownTimer.cpp"
