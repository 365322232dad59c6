// The outcome of a cash-out, as the cash-out view announces it to the rest of the app.
#pragma once

#include <QString>

#include "engine/core/Event.h"

/// The view itself comes with the cash-out flow; what other features hear of it is here already.
class CashOut {
 public:
  /// A payout platform as the server names it, or "Lightning".
  struct CashoutPlatform {
    QString name;
  };

  /// Whether the cash-out went through, and where to.
  using CashoutAuthEvent = Event<bool, const CashoutPlatform&>;

  /// A cash-out was created and confirmed; a pending Lightning cash-out does not count.
  static inline CashoutAuthEvent OnCashoutComplete;
};
