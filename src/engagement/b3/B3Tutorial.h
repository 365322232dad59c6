// The first-use tutorial of the B3 wallet button: the canvas that it lifts above the dashboard, and its arrow.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/scene/Component.h"
#include "engine/scene/SortingCanvas.h"

/// Data only: how the tutorial would lift the button was never settled, and nothing reads it.
class B3Tutorial : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SortingCanvas* b3ButtonCanvas MEMBER b3ButtonCanvas)
  Q_PROPERTY(int targetSortingOrder MEMBER targetSortingOrder)
  Q_PROPERTY(QQuickItem* arrowObject MEMBER arrowObject)

 public:
  QPointer<SortingCanvas> b3ButtonCanvas;
  int targetSortingOrder = 999;
  QPointer<QQuickItem> arrowObject;
};
