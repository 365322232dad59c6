// A developer's tool that turns marked objects into spring bones of one manager, and takes them all away again.
#pragma once

#include <QPointer>
#include <QVector3D>

#include "engine/scene/Component.h"

class SpringBoneInstance;
class SpringManager;

/// Its searches cover every loaded scene, inactive objects too, in no order to rely on.
class SpringBoneAssigner : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SpringManager* springManager MEMBER springManager)
  Q_PROPERTY(QVector3D targetBoneAxis MEMBER targetBoneAxis)

 public:
  QPointer<SpringManager> springManager;
  QVector3D targetBoneAxis{0, 1, 0};

  /// Marks below every marker, and gives back the markers there were.
  QList<SpringBoneInstance*> GetParentInstances() const;
  /// Makes a bone on each marked object, with every collider, removes the markers and gives the manager the bones.
  Q_INVOKABLE void MarkChildren();
  Q_INVOKABLE void RemoveAllSprings();
};
