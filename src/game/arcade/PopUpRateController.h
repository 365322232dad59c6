// The arcade mode's request for a rating. Classic play only prepares its preference and keeps it hidden.
#pragma once

#include "engine/storage/Preferences.h"
#include "framework/lifetime/SingleInstance.h"
#include "game/screen/Panel.h"

class PopUpRateController : public SingleInstance<PopUpRateController> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto KEY_IS_CLICK_RATE = "KEY_IS_CLICK_RATE";

  void HidePopUpRate() const { Panel::Hide(Item()); }

 protected:
  void OnStart() override {
    if (Preferences::HasKey(KEY_IS_CLICK_RATE)) return;
    Preferences::SetInt(KEY_IS_CLICK_RATE, 0);
    Preferences::Save();
  }
};
