/*
 * Simulates push messaging with a token stored in the profile and messages from the simulated
 * device. Token announcements and messages reach listeners through events raised in later frames.
 * ListenTo connects the device and holds back the message that launched the process until someone
 * listens.
 */
#include "local/services/LocalPushMessaging.h"

#include <QUuid>

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Scheduler.h"
#include "local/services/StoredIdentifier.h"

namespace {

QString NewToken() {
  return "simulated-push:" + QUuid::createUuid().toString(QUuid::Id128);
}

}  // namespace

LocalPushMessaging::LocalPushMessaging(Journal& journal, const QString& profile)
    : _journal(journal),
      _tokenPath(profile + "/device/push-token"),
      _token(StoredIdentifier::LoadOrMake(_tokenPath, NewToken)) {}

void LocalPushMessaging::SetTokenRegistrationOnInitEnabled(bool isEnabled) {
  // Only a change from off to on announces the token; enabling twice announces it once.
  if (std::exchange(_isRegistering, isEnabled) || !isEnabled) return;
  AnnounceToken();
}

Task<QString> LocalPushMessaging::GetTokenAsync() {
  co_await Wait::NextFrame();
  if (_isFailing) throw Error("The simulated push service is unreachable");
  co_return _token;
}

void LocalPushMessaging::RenewToken() {
  _token = NewToken();
  // Stored as well as replaced in memory, so that the next start loads the new token and not the
  // old one.
  StoredIdentifier::Store(_tokenPath, _token);
  _journal.Record("push_token_renewed", Json::object());
  if (_isRegistering) AnnounceToken();
}

Task<> LocalPushMessaging::AnnounceToken() {
  co_await Wait::NextFrame();
  // Both values are read after the wait: a failure set meanwhile silences the announcement, and
  // two renewals in one frame announce the newest token twice.
  if (!_isFailing) TokenReceived.Raise(_token);
}

void LocalPushMessaging::ListenTo(SimulatedDevice& device) {
  device.PushSent.Subscribe(Owner::App(), [this](const RemoteMessage& message) { DeliverAsync(message); });
  _launchMessage = device.Tray().LaunchedBy().push;
  if (!_launchMessage) return;
  // Registered before any listener can wait for a frame, so that it runs first in the frame after one subscribed.
  _launchDelivery =
      Scheduler::When([this] { return MessageReceived.ListenerCount() > 0; }, [this] { DeliverLaunchMessage(); });
}

Task<> LocalPushMessaging::DeliverAsync(PushMessaging::RemoteMessage message) {
  co_await Wait::NextFrame();
  // Never the data: it may carry codes.
  _journal.Record("push", {{"received", "running"}});
  MessageReceived.Raise(message);
}

void LocalPushMessaging::DeliverLaunchMessage() {
  if (!_launchMessage) return;
  const RemoteMessage message = std::move(*_launchMessage);
  // Cleared before the listeners run, so that the check at the top stops a second delivery.
  _launchMessage.reset();
  _journal.Record("push", {{"received", "launch"}});
  Console::Guarded([&] { MessageReceived.Raise(message); });
}
