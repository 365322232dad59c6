/*
 * Listens for the exit of an AnimatorState and then prepares and starts the hiding of the chosen
 * view through the UIController.
 */
#include "shell/navigation/HideViewBehaviour.h"

#include "engine/core/Console.h"
#include "engine/motion/AnimatorState.h"

HideViewBehaviour::HideViewBehaviour(QObject* state) : QObject(state) {
  // On any other kind of object the cast gives null: nothing is connected, and the properties have
  // no effect.
  const auto* animatorState = qobject_cast<AnimatorState*>(state);
  if (!animatorState) {
    Console::Error("HideViewBehaviour: it hides a view only when set on an AnimatorState");
    return;
  }
  connect(animatorState, &AnimatorState::exited, this, [this] { Console::Guarded([this] { OnStateExit(); }); });
}

HideViewBehaviour* HideViewBehaviour::qmlAttachedProperties(QObject* state) {
  return new HideViewBehaviour(state);
}

void HideViewBehaviour::OnStateExit() const {
  UIController* controller = UIController::Instance();
  if (!controller) return Console::Error("HideViewBehaviour: there is no UIController to hide the view");
  UIView* view = controller->GetUIView(viewToHide);
  // The preset and the deactivation flag are set before Hide, so that they are in place when the
  // hiding starts.
  controller->ChangeHideAnimation(viewToHide, hideAnimation);
  UIController::DisableSceneObjectWhenHidden(view, disableSceneObjectWhenHidden);
  if (view) view->Hide(hideInstantly);
}

#include "moc_HideViewBehaviour.cpp"
