// A round obstacle that spring bones swing clear of.
#pragma once

#include "engine/scene/Component.h"

class SpringCollider : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius MEMBER radius)

 public:
  double radius = 0.1;
};
