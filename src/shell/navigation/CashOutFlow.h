// Carries a request for the cash-out view from the game scene to the dashboard, where the view then opens.
#pragma once

#include "framework/logging/ULogPrefixer.h"
#include "shell/navigation/QueuedFlow.h"

class CashOutFlow : public QueuedFlow {
  Q_OBJECT
  QML_ELEMENT

  // Before the event that names it.
  static inline Request _request;

 public:
  /// Raised when a request leaves the game for the dashboard.
  static inline Event<>& Queued = _request.queued;
  static bool IsQueued() { return _request.isQueued; }
  static const ULogPrefixer& Log();

  /// Also heard from the cash-out button of the points panel after a game. On Android it replaces a queued sign-in.
  Q_INVOKABLE void QueueForExecution();
  void RunFireAndForget() override;

 protected:
  void OnEnable() override;
  Request& TheRequest() const override { return _request; }

 private:
  friend class SignInFlow;

  Task<> Run();
};
