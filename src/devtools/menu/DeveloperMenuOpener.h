// Lets the touch screen's developer gesture open and close the developer menu.
#pragma once

#include "devtools/menu/DeveloperMenu.h"

class DeveloperMenuOpener : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE static void Toggle() { DeveloperMenu::Toggle(); }
};
