// A cancellation token that follows its causes for as long as this guard lives, and then stays as it is.
#pragma once

#include "engine/tasks/Cancellation.h"

class [[nodiscard]] ScopedToken {
 public:
  /// `subscription` is whatever else must be undone when the guard goes.
  explicit ScopedToken(CancellationSource source, Registration subscription = {})
      : _source(std::move(source)), _subscription(std::move(subscription)) {}

  CancellationToken Token() const& { return _source.Token(); }
  /// The token of a temporary would never be cancelled.
  CancellationToken Token() const&& = delete;

 private:
  CancellationSource _source;
  Registration _subscription;
};
