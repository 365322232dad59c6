// Cancellation: a source that is cancelled once, and the tokens through which work hears of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Registration.h"

/// Only `IsCancelled` and `ThrowIfCancelled` may be called off the main thread.
class CancellationToken {
 public:
  /// A token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken Cancelled();

  bool IsCancelled() const;
  void ThrowIfCancelled() const;
  /// Runs `callback` on cancellation, or at once if that has happened already.
  Registration OnCancelled(std::function<void()> callback) const;

  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;
  struct State;

  std::shared_ptr<State> _state;
};

/// Destroying a source does not cancel it: its token then stays as it is for good.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled by any of `tokens`.
  static CancellationSource Linked(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }

  /// Runs the callbacks in the order they were registered.
  void Cancel() const { Cancel(_token); }
  /// Makes the token read as cancelled, but leaves the callbacks to a later `Cancel`.
  void MarkCancelled() const;
  /// In real time. Replaces an earlier deadline.
  void CancelAfter(double seconds);

 private:
  static void Cancel(CancellationToken token);

  CancellationToken _token;
  std::vector<Registration> _links;
  Registration _deadline;
};
