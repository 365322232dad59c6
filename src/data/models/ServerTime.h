// Times as the server writes them: milliseconds since 1970 in UTC, or texts in the invariant ISO 8601 form.
#pragma once

#include <QDateTime>

#include <optional>

namespace ServerTime {

/// The first and last moments that a time may name: the years 1 to 9999.
QDateTime Earliest();
QDateTime Latest();

/// In UTC. Throws `ArgumentOutOfRangeError` outside the years 1 to 9999.
QDateTime FromUnixMilliseconds(qint64 milliseconds);
/// Throws `ArgumentOutOfRangeError` when the result would leave the years 1 to 9999.
QDateTime AddMilliseconds(const QDateTime& time, qint64 milliseconds);

/// "2026-03-02T12:00:00Z", with an optional fraction, "Z" or an offset, a blank in place of the "T", or a date alone.
/// A text without a zone is local time. Nothing for any other text.
std::optional<QDateTime> Parse(const QString& text);

}  // namespace ServerTime
