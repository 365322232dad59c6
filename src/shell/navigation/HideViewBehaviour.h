// Hides one of the dashboard's main views when an animator leaves the state that carries this behaviour.
#pragma once

#include "shell/navigation/UIController.h"

/// Set on a state: `AnimatorState { name: "Out"; HideViewBehaviour.viewToHide: UIController.Auth }`.
class HideViewBehaviour : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("HideViewBehaviour is set on an AnimatorState")
  QML_ATTACHED(HideViewBehaviour)
  Q_PROPERTY(UIController::View viewToHide MEMBER viewToHide)
  Q_PROPERTY(UIController::HideAnimation hideAnimation MEMBER hideAnimation)
  Q_PROPERTY(bool hideInstantly MEMBER hideInstantly)
  Q_PROPERTY(bool disableSceneObjectWhenHidden MEMBER disableSceneObjectWhenHidden)

 public:
  explicit HideViewBehaviour(QObject* state);
  static HideViewBehaviour* qmlAttachedProperties(QObject* state);

  UIController::View viewToHide = UIController::View::Dashboard;
  UIController::HideAnimation hideAnimation = UIController::HideAnimation::ToLeft;
  bool hideInstantly = false;
  bool disableSceneObjectWhenHidden = true;

  /// Through the scene's controller, which must exist by then.
  void OnStateExit() const;
};
