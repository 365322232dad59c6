// An owner for work that should end sooner than its object: at the next deal, or when a panel closes.
#pragma once

#include "engine/core/Owner.h"

/// Unlike a bare `CancellationSource`, it also ends what it owns when it is destroyed.
class Lifetime {
 public:
  Lifetime() = default;
  ~Lifetime() { _source.Cancel(); }
  Q_DISABLE_COPY_MOVE(Lifetime)

  operator Owner() const { return _source.Token(); }

  /// Ends what it has owned so far.
  void Renew() { std::exchange(_source, {}).Cancel(); }

 private:
  CancellationSource _source;
};
