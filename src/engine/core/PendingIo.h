// Counts the work that runs outside the frame loop, on real time, so that a clock which is not real can wait for it.
#pragma once

#include <atomic>

class PendingIo {
 public:
  PendingIo() { ++_count; }
  PendingIo(const PendingIo&) : PendingIo() {}
  PendingIo& operator=(const PendingIo&) = default;
  ~PendingIo() { --_count; }

  static bool Any() { return _count > 0; }

 private:
  static inline std::atomic<int> _count = 0;
};
