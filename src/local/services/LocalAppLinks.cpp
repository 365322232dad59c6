/*
 * Brings links from later starts and from the simulated device to the app's listeners through one
 * entry, Hand. An acceptable link brings the app forward and is raised a frame later, or kept when
 * nobody listens yet. A scheduled check then delivers the kept link once a listener appears.
 */
#include "local/services/LocalAppLinks.h"

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Scheduler.h"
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
  // Listeners are counted after the wait, so one that subscribes in the same frame as the
  // hand-over still gets the link directly.
  if (LinkActivated.ListenerCount() == 0) co_return Keep(std::move(link));
  // The kept one came first.
  if (_kept) RaiseKept();
  LinkActivated.Raise(link);
}

void LocalAppLinks::Keep(QString link) {
  // Never the link: it may carry a code.
  Console::Log(_kept ? "a link came before the app listens for links; it is kept in place of the one kept before"
                     : "a link came before the app listens for links; it is kept until the app does");
  const bool isWaiting = _kept.has_value();
  _kept = std::move(link);
  // The delivery scheduled for the earlier link reads _kept when it runs, so it will raise the
  // newer one; a second registration is not needed.
  if (isWaiting) return;
  _keptDelivery = Scheduler::When([this] { return LinkActivated.ListenerCount() > 0; }, [this] { RaiseKept(); });
}

void LocalAppLinks::RaiseKept() {
  _keptDelivery = {};
  if (!_kept) return;
  const QString link = std::move(*_kept);
  // Emptied before raising, so that a listener which causes another delivery does not receive the
  // same link twice.
  _kept.reset();
  Console::Guarded([&] { LinkActivated.Raise(link); });
}
