// Stands in for the callable-functions service: each call goes to the server with the signed-in user's ID token, and
// lands in the journal without its signature or tokens.
#pragma once

#include <QObject>

#include <map>
#include <set>

#include "local/Journal.h"
#include "local/backend/ServerLink.h"
#include "platform/AuthService.h"
#include "platform/FunctionsService.h"

class LocalFunctions final : public QObject, public FunctionsService {
  Q_OBJECT

 public:
  /// Calls carry the ID token of `auth`'s current user. `client` names the app in the journal when it is not this one.
  LocalFunctions(Journal& journal, AuthService& auth, QUrl server, QString client = {});
  ~LocalFunctions() override;

  Task<Json> CallAsync(QString functionName, Json data) override;

  ServerLink& Link() { return _link; }
  /// A server that has gone wrong: the next answer of that function is `result`, whatever the server said.
  void GarbleNextAnswer(const QString& functionName, Json result) { _garbled[functionName] = std::move(result); }
  /// The next call of that function is lost on the way: the server never sees it.
  void LoseNextRequest(const QString& functionName) { _lostRequests.insert(functionName); }
  /// The next call of that function reaches the server, which acts on it, but its answer is lost on the way back.
  void LoseNextAnswer(const QString& functionName) { _lostAnswers.insert(functionName); }

  /// The code of a server's status text such as "PERMISSION_DENIED", or else of its HTTP status.
  static FunctionsError::Code CodeOf(const QString& status, int httpStatus);

 private:
  /// The current user's ID token; empty when nobody is signed in or the token cannot be had.
  Task<QString> IdTokenAsync();
  void Record(const QString& functionName, const Json& data, const ServerLink::Answer& answer);

  Journal& _journal;
  AuthService& _auth;
  QString _client;
  ServerLink _link;
  std::map<QString, Json> _garbled;
  std::set<QString> _lostRequests;
  std::set<QString> _lostAnswers;
};
