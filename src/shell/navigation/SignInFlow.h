// Carries a guest's wish to sign in from the game scene to the dashboard, where the sign-in view then opens.
#pragma once

#include "framework/logging/ULogPrefixer.h"
#include "game/lifecycle/GameHandler.h"
#include "shell/navigation/UIController.h"

/// One lives in the game scene and one in the dashboard scene; the request itself outlives both. While enabled it
/// answers the first-run login button.
class SignInFlow : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Without them, the scene's own controller and game handler.
  Q_PROPERTY(UIController* uiController MEMBER uiController)
  Q_PROPERTY(GameHandler* gameHandler MEMBER gameHandler)

 public:
  /// Raised when a request leaves the game for the dashboard.
  static inline Event<> Queued;
  static bool IsQueued() { return _isQueued; }
  static const ULogPrefixer& Log();

  QPointer<UIController> uiController;
  QPointer<GameHandler> gameHandler;

  /// As the cash-out flow's, except that on Android a queued cash-out refuses it.
  Q_INVOKABLE void QueueForExecution();
  /// Ends, logged, when the player has a full account, leaves the sign-in view or the dashboard, or signs in: a
  /// sign-in changes the identity, which ends the flow as cancelled.
  void RunFireAndForget();
  /// At once for a full account. Otherwise opens the sign-in view, and ends when the player has signed in; a guest who
  /// closes the view cancels `cancelSource`.
  Task<> SignInIfRequiredAsync(std::shared_ptr<CancellationSource> cancelSource);

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  friend class CashOutFlow;

  UIController* Controller() const;
  Task<> Run();
  Routine RunOnceTheDashboardIsActive();

  static inline bool _isQueued = false;
};
