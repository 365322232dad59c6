// A developer's note on an object, kept with the scene for whoever reads its QML; the app never reads it.
#pragma once

#include "engine/scene/Component.h"

class TextNote : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString note MEMBER note)

 public:
  QString note;
};
