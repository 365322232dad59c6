// Holds the spring bones that swing together; the swinging itself is left to the phone's physics.
#pragma once

#include <QPointer>
#include <QQmlListProperty>

#include "engine/scene/Component.h"

class SpringBone;

class SpringManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<SpringBone> springBones READ SpringBones)

 public:
  QList<QPointer<SpringBone>> springBones;

  QQmlListProperty<SpringBone> SpringBones();
};
