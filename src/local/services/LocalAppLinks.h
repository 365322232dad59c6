// Stands in for the system's links to the app: the one on the command line that started it, and those that a later
// start, the simulated phone's panel or a test hands to it while it runs.
#pragma once

#include <optional>

#include "engine/core/Registration.h"
#include "local/device/SimulatedDevice.h"
#include "local/services/LinkHandOver.h"
#include "platform/AppLinks.h"

class LocalAppLinks final : public AppLinks {
 public:
  LocalAppLinks(SimulatedDevice& device, const QString& profile, QString launchLink);

  QString LaunchLink() const override { return _launchLink; }

  /// As the system hands a link to the running app: the app comes to the front, and its listeners hear of the link in
  /// a later frame. While nobody listens yet, as during the start, the link is kept, the newest one only, for the
  /// first listener. False, and nothing else, for what is not one acceptable link.
  bool Hand(const QString& link);

 private:
  Task<> RaiseAsync(QString link);
  void Keep(QString link);
  void RaiseKept();

  SimulatedDevice& _device;
  QString _launchLink;
  LinkHandOver _handOver;
  std::optional<QString> _kept;
  Registration _keptDelivery;
};
