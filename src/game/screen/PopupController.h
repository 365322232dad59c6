// The win popup. Its object is the panel.
#pragma once

#include "framework/lifetime/SingleInstance.h"
#include "game/screen/Panel.h"

class PopupController : public SingleInstance<PopupController> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void ShowPopup() const { Panel::Show(Item()); }
  void HidePopup() const { Panel::Hide(Item()); }
};
