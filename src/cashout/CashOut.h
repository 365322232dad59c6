// The cash-out view, as far as the rest of the app reads it: the payout platform and currency the player chose, and
// the outcome of a cash-out.
#pragma once

#include <QString>

#include <optional>

#include "engine/core/Event.h"
#include "framework/lifetime/SingleInstance.h"

/// One a scene. The view's own screens come with the cash-out flow.
class CashOut : public SingleInstance<CashOut> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// A payout platform as the server names it, or "Lightning".
  struct CashoutPlatform {
    QString name;
  };

  struct CashoutCurrency {
    QString name;
    /// Such as "QRV"; may be empty.
    QString symbol;
  };

  /// Whether the cash-out went through, and where to.
  using CashoutAuthEvent = Event<bool, const CashoutPlatform&>;

  /// A cash-out was created and confirmed; a pending Lightning cash-out does not count.
  static inline CashoutAuthEvent OnCashoutComplete;

  /// None until the player has chosen.
  std::optional<CashoutPlatform> CurrentPlatform;
  std::optional<CashoutCurrency> CurrentCurrency;
};
