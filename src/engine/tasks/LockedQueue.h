// A first-in, first-out queue that any thread may use. Its lock is never held while the caller's code runs.
#pragma once

#include <deque>
#include <limits>
#include <mutex>
#include <optional>

template <class T, size_t Capacity = std::numeric_limits<size_t>::max()>
class LockedQueue {
 public:
  /// A full queue drops its oldest entry.
  void Push(T entry) {
    const std::scoped_lock lock(_mutex);
    _entries.push_back(std::move(entry));
    if (_entries.size() > Capacity) _entries.pop_front();
  }

  std::optional<T> Pop() {
    const std::scoped_lock lock(_mutex);
    if (_entries.empty()) return std::nullopt;
    T entry = std::move(_entries.front());
    _entries.pop_front();
    return entry;
  }

  void Clear() {
    while (Pop()) {
    }
  }

 private:
  std::mutex _mutex;
  std::deque<T> _entries;
};
