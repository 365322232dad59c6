#include "local/services/LocalAppLinks.h"

#include "engine/tasks/Wait.h"
#include "local/device/DevicePanel.h"

LocalAppLinks::LocalAppLinks(SimulatedDevice& device, const QString& profile, QString launchLink)
    : _device(device),
      _launchLink(std::move(launchLink)),
      _handOver(profile, [this](const QString& link) { Hand(link); }) {
  device.LinkSent.Subscribe(Owner::App(), [this](const QString& link) { Hand(link); });
}

bool LocalAppLinks::Hand(const QString& link) {
  if (!LinkHandOver::IsAcceptable(link)) return false;
  // Never the link: it may carry a code.
  _device.GetJournal().Record("link", {{"handed", true}});
  DevicePanel::Close(_device);
  _device.ComeBack();
  RaiseAsync(link);
  return true;
}

Task<> LocalAppLinks::RaiseAsync(QString link) {
  co_await Wait::NextFrame();
  LinkActivated.Raise(link);
}
