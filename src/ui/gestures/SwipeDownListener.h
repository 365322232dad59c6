// Turns a swipe down with a chosen number of fingers into a signal for QML.
#pragma once

#include "engine/scene/Component.h"

class SwipeDownListener : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int numFingers MEMBER numFingers)

 public:
  int numFingers = 1;

 signals:
  void swipe();

 protected:
  void OnEnable() override;

 private:
  void OnSwipeDown(int fingers);
};
