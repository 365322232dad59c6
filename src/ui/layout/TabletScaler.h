// Gives an object one scale on tablets and another on phones.
#pragma once

#include <QVector3D>

#include "engine/scene/Component.h"

class TabletScaler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVector3D normalScale MEMBER normalScale)
  Q_PROPERTY(QVector3D tabletScale MEMBER tabletScale)

 public:
  QVector3D normalScale{1, 1, 1};
  QVector3D tabletScale{1, 1, 1};

 protected:
  void OnEnable() override;
};
