/*
 * Converts server times, given as milliseconds or ISO 8601 text, and keeps them within the years 1
 * to 9999. Numbers outside that range throw, while unusable text gives no value.
 */
#include "data/models/ServerTime.h"

#include <QRegularExpression>

#include "engine/core/Errors.h"

namespace ServerTime {

QDateTime Earliest() {
  static const QDateTime earliest({1, 1, 1}, {0, 0}, Qt::UTC);
  return earliest;
}

QDateTime Latest() {
  static const QDateTime latest({9999, 12, 31}, {23, 59, 59, 999}, Qt::UTC);
  return latest;
}

QDateTime FromUnixMilliseconds(qint64 milliseconds) {
  return AddMilliseconds(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), milliseconds);
}

QDateTime AddMilliseconds(const QDateTime& time, qint64 milliseconds) {
  qint64 end = 0;
  // The overflow test comes first, because the range checks need a sum that did not wrap around.
  if (__builtin_add_overflow(time.toMSecsSinceEpoch(), milliseconds, &end) || end < Earliest().toMSecsSinceEpoch() ||
      end > Latest().toMSecsSinceEpoch()) {
    throw ArgumentOutOfRangeError("The added or subtracted value results in an un-representable DateTime.");
  }
  return time.addMSecs(milliseconds);
}

std::optional<QDateTime> Parse(const QString& text) {
  // Qt's own reading takes a few forms beyond these, such as a comma before the fraction.
  static const QRegularExpression form(
      R"(^\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}(:?\d{2})?)?)?$)");
  const QString trimmed = text.trimmed();
  if (!form.match(trimmed).hasMatch()) return std::nullopt;
  QString iso = trimmed;
  // The date takes ten characters, so index 10 holds the separator. A blank there becomes the "T"
  // of the ISO form.
  if (iso.size() > 10) iso[10] = 'T';
  QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
  // The pattern checks only the shape: "2026-02-30" passes it and is refused here.
  if (!time.isValid() || time < Earliest() || time > Latest()) return std::nullopt;
  return time;
}

}  // namespace ServerTime
