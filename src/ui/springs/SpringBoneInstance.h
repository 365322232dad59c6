// Marks an object whose first child is to swing on a spring bone, until the assigner makes the bone.
#pragma once

#include "engine/scene/Component.h"

class SpringBone;

/// The marker's removal is deferred to the end of the frame like any other, but a removed marker is no longer one.
class SpringBoneInstance : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsMarker() const { return IsLive(this) && !_isUnmarked; }
  /// The markers on the loaded scenes' objects, inactive ones too.
  static QList<SpringBoneInstance*> AllMarkers();

  /// Adds a spring bone to the object, hanging its first child from it.
  SpringBone* AddSpringBone();
  Q_INVOKABLE void UnmarkSelf();
  /// Marks, depth first, every child that has children of its own and no marker yet.
  Q_INVOKABLE void MarkChildren();

 private:
  bool _isUnmarked = false;
};
