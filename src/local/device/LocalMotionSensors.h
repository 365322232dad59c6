// Stands in for the motion sensors of a computer, which has none: no gyroscope, and no acceleration is felt.
#pragma once

#include "platform/MotionSensors.h"

class LocalMotionSensors final : public MotionSensors {
 public:
  bool HasGyroscope() const override { return false; }
  QVector3D Acceleration() const override { return {}; }
};
