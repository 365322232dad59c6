#include "local/services/LocalShareSheet.h"

#include "local/device/DevicePanel.h"

void LocalShareSheet::ShareText(const QString& text, const QString& title) {
  // The sheet comes up in a later frame, as the system's does, over whatever the phone shows.
  _device.Later(0, [&device = _device, text, title] {
    DevicePanel::Attach(device);
    device.ShareSheet().Show(text, title);
  });
}
