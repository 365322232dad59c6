// The streak counter that streak-coin flights fly to; its object's place is their destination.
#pragma once

#include "ui/targets/TrackedTarget.h"

class StreakCoinTarget : public TrackedTarget {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void InsertIntoTargetList() override;
  void RemoveFromTargetList() override;
};
