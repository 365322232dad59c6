// Carries a guest's wish to sign in from the game scene to the dashboard, where the sign-in view then opens.
#pragma once

#include "framework/logging/ULogPrefixer.h"
#include "shell/navigation/QueuedFlow.h"

/// While enabled it answers the first-run login button.
class SignInFlow : public QueuedFlow {
  Q_OBJECT
  QML_ELEMENT

  // Before the event that names it.
  static inline Request _request;

 public:
  /// Raised when a request leaves the game for the dashboard.
  static inline Event<>& Queued = _request.queued;
  static bool IsQueued() { return _request.isQueued; }
  static const ULogPrefixer& Log();

  /// On Android a queued cash-out refuses it.
  Q_INVOKABLE void QueueForExecution();
  /// Ends, logged, when the player has a full account, leaves the sign-in view or the dashboard, or signs in: a
  /// sign-in changes the identity, which ends the flow as cancelled.
  void RunFireAndForget() override;
  /// At once for a full account. Otherwise opens the sign-in view, and ends when the player has signed in; a guest who
  /// closes the view cancels `cancelSource`.
  Task<> SignInIfRequiredAsync(std::shared_ptr<CancellationSource> cancelSource);

 protected:
  void OnEnable() override;
  Request& TheRequest() const override { return _request; }

 private:
  friend class CashOutFlow;

  Task<> Run();
};
