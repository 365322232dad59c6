// The milestone of the first sign-in with a standard account, which a guest account never reaches.
#pragma once

#include "ads/attribution/DownFunnelEvent.h"
#include "backend/auth/Auth.h"
#include "engine/core/Lifetime.h"

class SignInTracker : public DownFunnelEvent {
  Q_OBJECT
  QML_ELEMENT

 public:
  struct PersistentData {
    bool hasSignedIn = false;

    static auto StoredFields() { return std::tuple{StoredField{"hasSignedIn", &PersistentData::hasSignedIn}}; }
  };

  void OnEventHandlerInitialized() override;
  bool HasTriggered() const override { return _state.hasSignedIn; }

 protected:
  void OnDisable() override { _watching.Renew(); }
  void Trigger() override;

 private:
  void UserIdentityChanged(Auth::IProxyUser& user);

  PersistentData _state;
  Lifetime _watching;
};
