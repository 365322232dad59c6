// Invites a new guest, once, to log in: a button over the game, shown when the game scene is up and idle.
#pragma once

#include "engine/motion/Animator.h"

/// Only on the app's very first run and for a guest; at most one prompt a process, whether it showed or not.
class FirstRunLoginPrompt : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Destroyed once the prompt is not needed or has closed.
  Q_PROPERTY(QQuickItem* nonPersistentCanvas MEMBER nonPersistentCanvas)
  /// On the container of the login button, which starts inactive. It takes the trigger "Close".
  Q_PROPERTY(Animator* switchAccountContainerAnimator MEMBER switchAccountContainerAnimator)

 public:
  static constexpr auto kCloseTrigger = "Close";

  /// The login button was pressed.
  static inline Event<> Pressed;

  QPointer<QQuickItem> nonPersistentCanvas;
  QPointer<Animator> switchAccountContainerAnimator;

  /// Closes the prompt and raises `Pressed`.
  Q_INVOKABLE void OnButtonPressed();
  Q_INVOKABLE void OnCloseButtonPressed();
  /// For the end of the closing clip.
  Q_INVOKABLE void OnAnimationFinished();

 protected:
  void OnStart() override;

 private:
  Routine PromptWhenTheGameIsIdle();

  static inline bool _alreadyDisplayed = false;
};
