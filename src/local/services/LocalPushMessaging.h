// Stands in for the push-messaging service: one registration token for the profile, issued in a later frame, and the
// messages that the simulated phone's panel or a test sends.
#pragma once

#include <optional>

#include "engine/core/Registration.h"
#include "local/Journal.h"
#include "local/device/SimulatedDevice.h"
#include "platform/PushMessaging.h"

class LocalPushMessaging final : public PushMessaging {
 public:
  LocalPushMessaging(Journal& journal, const QString& profile);

  void SetTokenRegistrationOnInitEnabled(bool isEnabled) override;
  Task<QString> GetTokenAsync() override;

  /// Replaces the token, as the service does now and then, and announces the new one in a later frame.
  void RenewToken();
  /// While set, the service cannot be reached: fetching the token fails, and none is announced.
  void SetFailing(bool isFailing) { _isFailing = isFailing; }

  /// The messages that the device receives reach the listeners in a later frame; the one whose notification started
  /// this process reaches them in the first frame in which there are any, which is at the latest the frame after the
  /// first subscribed.
  void ListenTo(SimulatedDevice& device);

 private:
  Task<> AnnounceToken();
  Task<> DeliverAsync(PushMessaging::RemoteMessage message);
  void DeliverLaunchMessage();

  Journal& _journal;
  QString _tokenPath;
  QString _token;
  bool _isRegistering = false;
  bool _isFailing = false;
  std::optional<RemoteMessage> _launchMessage;
  Registration _launchDelivery;
};
