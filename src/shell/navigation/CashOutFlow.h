// Carries a request for the cash-out view from the game scene to the dashboard, where the view then opens.
#pragma once

#include "framework/logging/ULogPrefixer.h"
#include "game/lifecycle/GameHandler.h"
#include "shell/navigation/UIController.h"

/// One lives in the game scene and one in the dashboard scene; the request itself outlives both.
class CashOutFlow : public Component {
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

  // To be heard while enabled from the cash-out button of the points panel, which the game's reward display will have.
  /// In the game it leaves for the dashboard, once however often it is pressed. On the bare dashboard it opens the
  /// view at once; while another main view is up it does nothing. On Android it replaces a queued sign-in.
  Q_INVOKABLE void QueueForExecution();
  void RunFireAndForget();

 protected:
  void OnStart() override;

 private:
  friend class SignInFlow;

  UIController* Controller() const;
  Task<> Run();
  Routine RunOnceTheDashboardIsActive();

  static inline bool _isQueued = false;
};
