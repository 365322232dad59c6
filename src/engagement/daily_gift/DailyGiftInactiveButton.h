// The holiday gift button while the next gift is not ready: the time left, and a tap that says to wait for it.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class DailyGiftInactiveButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* button MEMBER button)
  Q_PROPERTY(QQuickItem* timeRemainingText MEMBER timeRemainingText)

 public:
  QPointer<AbstractButton> button;
  QPointer<QQuickItem> timeRemainingText;

  void CreateDailyGiftInactiveButton();
};
