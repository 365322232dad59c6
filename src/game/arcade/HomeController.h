// The game's own home panel. The scene goes straight through its classic entry, so it is never seen.
#pragma once

#include "framework/lifetime/SingleInstance.h"

class HomeController : public SingleInstance<HomeController> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnButtonClassisClick();
  void ShowHome(bool isPlay);
  void HideHome() const;

 private:
  bool isPlayGame = false;
};
