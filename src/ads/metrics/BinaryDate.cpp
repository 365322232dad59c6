/*
 * Shifts a time between milliseconds since the Unix epoch and ticks since year 1, adding the UTC
 * mark on writing and stripping the kind on reading.
 */
#include "ads/metrics/BinaryDate.h"

#include "engine/core/Errors.h"

namespace BinaryDate {
namespace {

constexpr qint64 kTicksPerMillisecond = 10'000;
/// 1970-01-01T00:00:00 in ticks since year 1.
constexpr qint64 kUnixEpochTicks = 621'355'968'000'000'000;
/// The last tick of 9999-12-31.
constexpr qint64 kMaxTicks = 3'155'378'975'999'999'999;
constexpr quint64 kTicksMask = (quint64{1} << 62) - 1;
constexpr quint64 kUtcKind = quint64{1} << 62;

}  // namespace

qint64 ToBinary(const QDateTime& utc) {
  const qint64 ticks = kUnixEpochTicks + utc.toMSecsSinceEpoch() * kTicksPerMillisecond;
  return static_cast<qint64>(static_cast<quint64>(ticks) | kUtcKind);
}

QDateTime FromBinaryText(const QString& text) {
  bool isNumber = false;
  const qint64 binary = text.trimmed().toLongLong(&isNumber);
  if (!isNumber) throw FormatError("'" + text + "' is no 64-bit whole number");
  // Numbers of other kinds may be negative, as the top bit is part of the kind; masking leaves 0
  // or more.
  const auto ticks = static_cast<qint64>(static_cast<quint64>(binary) & kTicksMask);
  if (ticks > kMaxTicks) throw ArgumentOutOfRangeError("ticks beyond the last representable date");
  // Keeps whole milliseconds only: 19,999 ticks past the epoch become 1 ms.
  return QDateTime::fromMSecsSinceEpoch((ticks - kUnixEpochTicks) / kTicksPerMillisecond, Qt::UTC);
}

}  // namespace BinaryDate
