// Waits for a condition, but no longer than a time-out.
#pragma once

#include <optional>

#include "engine/tasks/Wait.h"

/// The clock starts at the first query, not at construction.
class WaitUntilWithTimeout final : public WaitInstruction {
 public:
  enum class TimeScale { ScaledTime, UnscaledTime, Realtime };

  /// `doThisOnTimeout` may be empty.
  WaitUntilWithTimeout(std::function<bool()> waitUntilThis, std::function<void(double elapsed)> doThisOnTimeout,
                       double timeOut, TimeScale timeScale);

  bool KeepWaiting() override;
  void Reset() override { ClearForReuse(); }
  void ClearForReuse();

  bool TimedOut() const { return _timedOut; }
  double Elapsed() const { return _startTime ? Now() - *_startTime : 0; }

 private:
  double Now() const;

  std::function<bool()> _waitUntilThis;
  std::function<void(double)> _doThisOnTimeout;
  double _timeOut;
  TimeScale _timeScale;
  std::optional<double> _startTime;
  bool _timedOut = false;
};
