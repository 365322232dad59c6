// Compares durations and points in time with a tolerance.
#pragma once

#include <QDateTime>

#include <chrono>

namespace TimeSpanExtensions {

using TimeSpan = std::chrono::nanoseconds;

constexpr bool Approximately(TimeSpan us, TimeSpan other, TimeSpan epsilon) {
  return std::chrono::abs(us - other) <= epsilon;
}

}  // namespace TimeSpanExtensions

namespace DateTimeExtensions {

inline bool Approximately(const QDateTime& us, const QDateTime& other, std::chrono::milliseconds epsilon) {
  return std::abs(us.msecsTo(other)) <= epsilon.count();
}

}  // namespace DateTimeExtensions
