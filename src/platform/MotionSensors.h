// The device's motion sensors: whether it has a gyroscope, and the acceleration it feels now.
#pragma once

#include <QVector3D>

#include "platform/Service.h"

/// Main thread only.
class MotionSensors : public Service<MotionSensors> {
 public:
  virtual bool HasGyroscope() const = 0;
  /// In multiples of the pull of gravity, in the device's axes; zero on a device that cannot tell.
  virtual QVector3D Acceleration() const = 0;
};
