#include "local/backend/LocalFunctions.h"

#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"

namespace {

constexpr auto kLostOnTheWay = "The connection was lost (a failure that was asked for).";

}  // namespace

LocalFunctions::LocalFunctions(Journal& journal, AuthService& auth, QUrl server, QString client)
    : _journal(journal), _auth(auth), _client(std::move(client)), _link(std::move(server)) {}

LocalFunctions::~LocalFunctions() {
  Owner::End(this);
}

Task<Json> LocalFunctions::CallAsync(QString functionName, Json data) {
  const QString idToken = co_await IdTokenAsync();
  if (_lostRequests.erase(functionName) > 0) {
    co_await Wait::NextFrame();
    Record(functionName, data, ServerLink::Answer{.transportError = kLostOnTheWay});
    throw FunctionsError(FunctionsError::Code::Unavailable, kLostOnTheWay);
  }
  const QString path = "/functions/" + QString::fromLatin1(QUrl::toPercentEncoding(functionName));
  const ServerLink::Answer answer = co_await _link.PostAsync(path, {{"data", data}}, idToken);
  if (_lostAnswers.erase(functionName) > 0) {
    Record(functionName, data, ServerLink::Answer{.transportError = kLostOnTheWay});
    throw FunctionsError(FunctionsError::Code::Unavailable, kLostOnTheWay);
  }
  Record(functionName, data, answer);

  switch (answer.kind) {
    case ServerLink::Answer::Kind::Offline:
      throw FunctionsError(FunctionsError::Code::Internal, FunctionsError::kOfflineMessage);
    case ServerLink::Answer::Kind::Unreachable:
      throw FunctionsError(FunctionsError::Code::Unavailable, answer.transportError);
    case ServerLink::Answer::Kind::Answered: break;
  }
  if (!answer.Succeeded()) throw FunctionsError(CodeOf(answer.ErrorStatus(), answer.httpStatus), answer.ErrorMessage());
  if (const auto garbled = _garbled.extract(functionName)) co_return garbled.mapped();
  co_return answer.body.value("result", Json());
}

FunctionsError::Code LocalFunctions::CodeOf(const QString& status, int httpStatus) {
  using Code = FunctionsError::Code;
  // "PERMISSION_DENIED" is the code named PermissionDenied.
  QString name;
  for (const QString& word : status.split('_', Qt::SkipEmptyParts)) name += word.left(1) + word.mid(1).toLower();
  if (const auto code = ParseEnum<Code>(name); code && *code != Code::None) return *code;
  static const std::map<int, Code> kByHttpStatus = {{400, Code::InvalidArgument},  {401, Code::Unauthenticated},
                                                    {403, Code::PermissionDenied}, {404, Code::NotFound},
                                                    {409, Code::Aborted},          {429, Code::ResourceExhausted},
                                                    {500, Code::Internal},         {501, Code::Unimplemented},
                                                    {503, Code::Unavailable},      {504, Code::DeadlineExceeded}};
  const auto found = kByHttpStatus.find(httpStatus);
  return found == kByHttpStatus.end() ? Code::Unknown : found->second;
}

Task<QString> LocalFunctions::IdTokenAsync() {
  const std::shared_ptr<AuthUser> user = _auth.CurrentUser();
  if (!user) co_return QString();
  // A call without a token is still made: the server decides whether the function needs a user.
  const auto token = co_await user->TokenAsync(false).Settled();
  co_return token.Succeeded() ? token.Result() : QString();
}

void LocalFunctions::Record(const QString& functionName, const Json& data, const ServerLink::Answer& answer) {
  Json entry = {{"service", "functions"}, {"function", functionName}};
  if (!_client.isEmpty()) entry["client"] = _client;
  entry["request"] = ServerLink::WithoutSecrets(data);
  if (answer.Succeeded()) {
    entry["outcome"] = "ok";
    // A garbled field name would let its secret through.
    if (answer.isDamaged) {
      entry["damaged"] = true;
    } else {
      entry["answer"] = ServerLink::WithoutSecrets(answer.body.value("result", Json()));
    }
  } else {
    entry["outcome"] = "error";
    entry["error"] = {{"status", answer.ErrorStatus()}, {"message", answer.ErrorMessage()}};
  }
  _journal.Record("server_call", entry);
}

#include "moc_LocalFunctions.cpp"
