// Keeps its item drawn after all the other children of its parent.
#pragma once

#include <QList>
#include <QMetaObject>

#include "engine/scene/Component.h"

/// Qt Quick draws siblings of one `z` in child order, so the item moves to the end whenever its size changes, whenever
/// its parent gains a child and whenever it moves to another parent.
class StayAsLastChild : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FollowParent();
  void MoveToEnd();

  QList<QMetaObject::Connection> _followed;
  QMetaObject::Connection _parent;
};
