// The time as the app sees it, in seconds.
#pragma once

#include <QDateTime>

#include <functional>

class Clock;

enum class TimeBase {
  /// Game time: follows the time scale and stands still while the app is paused.
  Scaled,
  /// The clock as it was at the start of this frame, or when the app came back.
  Unscaled,
  /// The clock as it is now.
  Real,
};

namespace Time {

inline constexpr double kMaxScale = 20;
/// After a stall, game time and tweens jump no further than this.
inline constexpr double kLongestStep = 1.0 / 3;
/// Sums of frame lengths miss round numbers by less than this.
inline constexpr double kTolerance = 1e-7;

double Now(TimeBase base = TimeBase::Scaled);
/// The length of this frame. After a pause the unscaled length covers the whole time away.
double Delta(TimeBase base = TimeBase::Scaled);
/// A condition that holds once `seconds` have passed from now.
std::function<bool()> After(double seconds, TimeBase base);
qint64 FrameCount();

QDateTime UtcNow();
QDateTime LocalNow();

double Scale();
/// Kept between 0 and `kMaxScale`.
void SetScale(double scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop.
void UseClock(const Clock* clock);
void BeginFrame();
void SkipTimeAway();

}  // namespace Time
