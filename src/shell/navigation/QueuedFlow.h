// What the cash-out and the sign-in flows share: a request made in the game leaves it for the dashboard, and runs
// there once the dashboard is the active scene; made on the bare dashboard, it runs at once.
#pragma once

#include "game/lifecycle/GameHandler.h"
#include "shell/navigation/UIController.h"

/// One lives in the game scene and one in the dashboard scene; the request itself outlives both.
class QueuedFlow : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  /// Without them, the scene's own controller and game handler.
  Q_PROPERTY(UIController* uiController MEMBER uiController)
  Q_PROPERTY(GameHandler* gameHandler MEMBER gameHandler)

 public:
  QPointer<UIController> uiController;
  QPointer<GameHandler> gameHandler;

  virtual void RunFireAndForget() = 0;

 protected:
  /// The request of one kind, kept across scene loads.
  struct Request {
    bool isQueued = false;
    Event<> queued;
  };

  void OnStart() override;

  virtual Request& TheRequest() const = 0;
  UIController* Controller() const;
  /// In the game it leaves for the dashboard, once however often it is asked. On the bare dashboard it runs the flow
  /// at once; while another main view is up it does nothing.
  void QueueOrRun();

 private:
  Routine RunOnceTheDashboardIsActive();
};
