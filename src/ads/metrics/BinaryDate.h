// A UTC time as the stored report time is written: a signed 64-bit number whose low 62 bits count 100-nanosecond
// ticks since 0001-01-01T00:00:00 and whose top two bits hold the kind of time, 01 for UTC.
#pragma once

#include <QDateTime>

namespace BinaryDate {

/// Counted in ticks, the range is wide enough for any date; in milliseconds, as `QDateTime` keeps them, nothing
/// overflows either. Only a clock in nanoseconds could not hold year 1.
qint64 ToBinary(const QDateTime& utc);
/// Throws `FormatError` for a text that is no whole number and `ArgumentOutOfRangeError` for ticks beyond the last
/// representable day. Times of any kind are read as UTC.
QDateTime FromBinaryText(const QString& text);

}  // namespace BinaryDate
