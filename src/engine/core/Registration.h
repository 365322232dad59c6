// Undoes something when it goes out of scope: a callback that was registered, a lock that was taken.
#pragma once

#include <functional>
#include <utility>

class [[nodiscard]] Registration {
 public:
  Registration() = default;
  explicit Registration(std::function<void()> undo) : _undo(std::move(undo)) {}
  Registration(Registration&& other) noexcept : _undo(std::exchange(other._undo, {})) {}
  Registration& operator=(Registration other) noexcept {
    std::swap(_undo, other._undo);
    return *this;
  }
  ~Registration() { Release(); }

  /// Undoes it now.
  void Release() {
    if (const auto undo = std::exchange(_undo, {})) undo();
  }

  /// Leaves it in place for good.
  void Detach() { _undo = {}; }

 private:
  std::function<void()> _undo;
};
