// Turns the pointer going down, coming up and clicking on its object into signals for QML.
#pragma once

#include "engine/scene/Component.h"

/// It takes the pointer of its object. A click is a release on the object that the press went down on.
class PointerEvents : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool logging MEMBER logging)

 public:
  bool logging = false;

 signals:
  void pointerDown();
  void pointerUp();
  void pointerClick();

 protected:
  void OnCreate() override;
  void OnDisable() override { _isDown = false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Raise(const char* line, void (PointerEvents::*signal)());

  bool _isDown = false;
};
