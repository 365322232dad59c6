// The holiday gift button while a gift waits: the day of the holiday, and a tap that opens the reward window.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class DailyGiftActiveButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* button MEMBER button)
  Q_PROPERTY(QQuickItem* currentDay MEMBER currentDay)

 public:
  QPointer<AbstractButton> button;
  QPointer<QQuickItem> currentDay;

  /// `day` counts from 1 on the holiday's first day; 0 outside it.
  void CreateDailyGiftActiveButton(int day);
};
