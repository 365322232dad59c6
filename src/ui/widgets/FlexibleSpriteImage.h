// Keeps an image undistorted: it sizes the image along one axis from the other and the picture's aspect ratio.
#pragma once

#include "engine/scene/Component.h"

/// Sits on an `Image` (or any item with `source`, `status` and an implicit size) and takes over its width or height.
class FlexibleSpriteImage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Axis flexibleAxis MEMBER _flexibleAxis)

 public:
  enum class Axis { Horizontal, Vertical };
  Q_ENUM(Axis)

  /// Only a development build looks; every other build answers false with an empty message.
  bool IsConfiguredIncorrectly(QString& errorMessage) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Resizes now.
  void SetDirty() { Resize(); }

 private:
  /// Why the picture cannot be measured; empty when it can.
  QString ProblemWithSprite() const;
  void Resize();

  Axis _flexibleAxis = Axis::Vertical;
  QList<QMetaObject::Connection> _connections;
};
