// The milestone of the player's first cash-out, on this device or, as the server knows, on another.
#pragma once

#include "ads/attribution/DownFunnelEvent.h"
#include "backend/auth/Auth.h"
#include "engine/core/Lifetime.h"
#include "engine/tasks/Task.h"

class CashoutTracker : public DownFunnelEvent {
  Q_OBJECT
  QML_ELEMENT

 public:
  struct PersistentData {
    bool triggered = false;

    static auto StoredFields() { return std::tuple{StoredField{"triggered", &PersistentData::triggered}}; }
  };

  void OnEventHandlerInitialized() override;
  bool HasTriggered() const override { return _state.triggered; }

 protected:
  void OnDisable() override { _watching.Renew(); }
  void Trigger() override;

 private:
  void OnAuthStateChanged(Auth::IProxyUser& user);
  /// A cash-out made, or its code confirmed, in this app: it fires at once, without asking the server.
  void OnCashout();
  /// Asks the server whether this player has cashed out before. A failure leaves the tracker watching.
  void CheckCashoutStatusFireAndForget();
  Task<> CheckCashoutStatus();

  PersistentData _state;
  Lifetime _watching;
};
