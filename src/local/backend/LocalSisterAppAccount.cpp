#include "local/backend/LocalSisterAppAccount.h"

#include <QDir>
#include <QRandomGenerator>

#include "engine/tasks/Wait.h"

namespace {

constexpr int kPasswordBytes = 18;
constexpr int kAddressBytes = 6;

QString RandomHex(int bytes) {
  QString text;
  for (int i = 0; i < bytes; ++i) text += QString::number(QRandomGenerator::system()->bounded(256) + 256, 16).mid(1);
  return text;
}

/// Nobody types it, but the server takes only a password with a capital, a small letter, a digit and a symbol.
QString NewPassword() {
  return "Aa1-" + RandomHex(kPasswordBytes);
}

}  // namespace

LocalSisterAppAccount::LocalSisterAppAccount(Journal& journal, const QString& folder, const QUrl& server,
                                             const QString& bundleId, Signer sign)
    : _bundleId(bundleId),
      _sign(std::move(sign)),
      _auth(journal, QDir(folder).filePath("session.json"), server, bundleId),
      _functions(journal, _auth, server, bundleId) {}

LocalSisterAppAccount::~LocalSisterAppAccount() {
  Owner::End(this);
}

QString LocalSisterAppAccount::Uid() const {
  const auto user = _auth.CurrentUser();
  return user ? user->UserId() : QString();
}

bool LocalSisterAppAccount::IsLimitedAccount() const {
  return Uid().endsWith("_L");
}

Task<> LocalSisterAppAccount::SignInToNewStandardAccountAsync() {
  const QString address = "player-" + RandomHex(kAddressBytes) + "@" + _bundleId + ".example";
  co_await _auth.CreateUserWithEmailAndPasswordAsync(address, NewPassword());
}

Task<QString> LocalSisterAppAccount::MintCustomTokenAsync() {
  const QString uid = Uid();
  if (uid.isEmpty()) {
    co_await Wait::NextFrame();
    throw InvalidOperationError("the sister app is signed out");
  }
  Json request = Json::object();
  _sign(request, uid);
  const Json answer = co_await _functions.CallAsync("customAuthToken", request);
  const QString token = answer.value("token", QString());
  if (token.isEmpty()) throw InvalidOperationError("the server gave the sister app no token");
  co_return token;
}

#include "moc_LocalSisterAppAccount.cpp"
