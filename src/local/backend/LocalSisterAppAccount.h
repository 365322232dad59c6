// The account of a simulated sister app: a client of the server of its own, with its own session in its own folder.
#pragma once

#include <QObject>

#include "local/backend/LocalAuth.h"
#include "local/backend/LocalFunctions.h"
#include "local/device/SisterAppAccount.h"

class LocalSisterAppAccount final : public QObject, public SisterAppAccount {
  Q_OBJECT

 public:
  /// Writes "sig" into a request for the uid, as the sister app's own copy of the gateway does.
  using Signer = std::function<void(Json& request, const QString& uid)>;

  /// Keeps its session in `folder`; its server calls go to the journal under its bundle identifier.
  LocalSisterAppAccount(Journal& journal, const QString& folder, const QUrl& server, const QString& bundleId,
                        Signer sign);
  ~LocalSisterAppAccount() override;

  QString Uid() const override;
  bool IsLimitedAccount() const override;

  /// Signs up with an address and password of its own, which it then forgets: the session suffices.
  Task<> SignInToNewStandardAccountAsync() override;
  Task<QString> MintCustomTokenAsync() override;
  void SignOut() override { _auth.SignOut(); }

  LocalAuth& Auth() { return _auth; }
  LocalFunctions& Functions() { return _functions; }

 private:
  QString _bundleId;
  Signer _sign;
  LocalAuth _auth;
  LocalFunctions _functions;
};
