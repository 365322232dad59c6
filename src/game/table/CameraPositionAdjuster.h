// Raises the camera so that the top of the table meets the top of the safe area, below any notch.
#pragma once

#include "engine/scene/Component.h"

class CameraPositionAdjuster : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The item at the world's origin, which the camera shows in the middle of the screen.
  Q_PROPERTY(QQuickItem* world MEMBER _world)

 public:
  static inline Event<> AdjustmentMade;

 protected:
  void OnStart() override;

 private:
  void AdjustPosition();

  QPointer<QQuickItem> _world;
};
