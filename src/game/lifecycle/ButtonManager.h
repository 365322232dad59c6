// Locks the game's buttons for a while when the player leaves a game, so that nothing is pressed on the way out.
#pragma once

#include <QQmlListProperty>

#include "engine/input/AbstractButton.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class ButtonManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<AbstractButton> list READ List)

 public:
  QQmlListProperty<AbstractButton> List();

  Q_INVOKABLE void EnableButtons();
  /// They come back by themselves after five seconds of game time.
  Q_INVOKABLE void DisableButtons();

 protected:
  void OnEnable() override;

 private:
  void SetInteractable(bool isInteractable);

  QList<QPointer<AbstractButton>> _list;
  Tween _unlock;
};
