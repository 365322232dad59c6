/*
 * Journals each address as opened or refused, and hands accepted ones to the device's browser
 * later; that call holds the device and a copy of the address, not this object.
 */
#include "local/device/LocalUrlOpener.h"

#include "engine/core/Console.h"
#include "local/device/DeviceBrowser.h"
#include "local/device/DevicePanel.h"

void LocalUrlOpener::OpenUrl(const QUrl& url) {
  if (!DeviceBrowser::CanOpen(url)) {
    Console::Error("The simulated device opens only web and store addresses, not " + url.toString());
    _device.GetJournal().Record("url_refused", {{"url", url.toString()}, {"by", "url_opener"}});
    return;
  }
  _device.GetJournal().Record("url_opened", {{"url", url.toString()}});
  _device.Later(0, [&device = _device, url] {
    DevicePanel::Attach(device);
    device.OpenInBrowser(url);
  });
}
