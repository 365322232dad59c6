// The system's clipboard, which the player pastes from in other apps.
#pragma once

#include <QString>

#include "platform/Service.h"

class Clipboard : public Service<Clipboard> {
 public:
  /// Throws when the system refuses the text.
  virtual void SetText(const QString& text) = 0;
};
