#include "local/services/LocalPushMessaging.h"

#include <QUuid>

#include "engine/tasks/Wait.h"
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
  StoredIdentifier::Store(_tokenPath, _token);
  _journal.Record("push_token_renewed", Json::object());
  if (_isRegistering) AnnounceToken();
}

Task<> LocalPushMessaging::AnnounceToken() {
  co_await Wait::NextFrame();
  if (!_isFailing) TokenReceived.Raise(_token);
}
