#include "local/services/LocalShareSheet.h"

void LocalShareSheet::ShareText(const QString& text, const QString& title) {
  // The sheet comes up in a later frame, as the system's does.
  _device.Later(0, [&device = _device, text, title] { device.ShareSheet().Show(text, title); });
}
