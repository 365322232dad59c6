// One bone of a swinging chain: its object turns so that `child` hangs along `springAxis`, kept off the colliders.
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVector3D>

#include "engine/scene/Component.h"

class SpringCollider;

class SpringBone : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* child MEMBER child)
  Q_PROPERTY(QVector3D springAxis MEMBER springAxis)
  Q_PROPERTY(QQmlListProperty<SpringCollider> colliders READ Colliders)

 public:
  QPointer<QQuickItem> child;
  QVector3D springAxis{0, -1, 0};
  QList<QPointer<SpringCollider>> colliders;

  QQmlListProperty<SpringCollider> Colliders();
};
