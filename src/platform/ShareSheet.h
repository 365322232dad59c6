// The system's share sheet, where the player picks the app that a text goes to.
#pragma once

#include <QString>

#include "platform/Service.h"

class ShareSheet : public Service<ShareSheet> {
 public:
  /// Opens the sheet over the app and returns at once; the app is not told what the player chose.
  virtual void ShareText(const QString& text, const QString& title) = 0;
};
