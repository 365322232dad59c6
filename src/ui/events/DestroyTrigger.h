// Destroys the objects it is given, and its own, when told to.
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include "engine/core/WeakListProperty.h"
#include "engine/scene/Component.h"

class DestroyTrigger : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<QQuickItem> targets READ Targets)
  Q_PROPERTY(bool targetSelf MEMBER targetSelf)

 public:
  QList<QPointer<QQuickItem>> targets;
  bool targetSelf = true;

  QQmlListProperty<QQuickItem> Targets() { return WeakListProperty(this, targets); }

  /// At the end of the frame; a target that has gone already is skipped.
  Q_INVOKABLE void TriggerDestruction();
};
