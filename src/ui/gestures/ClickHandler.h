// Tells QML the moment the pointer goes down on its object, before any release.
#pragma once

#include "engine/scene/Component.h"

/// It takes the pointer of its object.
class ClickHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void Invoke() { emit click(); }

 signals:
  void click();

 protected:
  void OnCreate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
