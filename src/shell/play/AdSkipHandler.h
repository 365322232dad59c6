// Makes buttons usable again when the ad before play was closed early, and may start the game scene over.
#pragma once

#include <QQmlListProperty>

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class AdSkipHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool reloadGameScene MEMBER ReloadGameScene)
  Q_PROPERTY(QQmlListProperty<AbstractButton> buttonsToEnable READ ButtonsToEnable)

 public:
  /// Loads "game" again as the only scene once the buttons are usable.
  bool ReloadGameScene = false;

  QQmlListProperty<AbstractButton> ButtonsToEnable();

 protected:
  void OnEnable() override;

 private:
  void OnAdDismissed();

  QList<QPointer<AbstractButton>> _buttonsToEnable;
};
