/*
 * Reads the server's answer leniently into optional texts and translates its action into an
 * account deletion result. Only an answer that is no map is refused; a field of the wrong kind is
 * treated like a missing one, and an unknown action becomes a failure.
 */
#include "data/models/ActionRequestResult.h"

#include "engine/core/Errors.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"

namespace {

std::optional<QString> TextOrAbsent(const Json& map, const char* key) {
  const auto value = map.find(key);
  return value != map.end() && value->is_string() ? std::optional(value->get<QString>()) : std::nullopt;
}

}  // namespace

ActionRequestResult ActionRequestResult::From(const CallableResult& result) {
  // A default `Json` is null, so the overload below reports and rejects it like any other answer
  // without a map.
  static const Json kAbsent;
  return From(result.Data.is_object() ? result.Data : kAbsent);
}

ActionRequestResult ActionRequestResult::From(const Json& data) {
  const auto complain = [](const QString& missing) { ULog::LogError("ActionRequestResult missing keys: " + missing); };
  // Missing keys are logged and reading goes on. "lnurl" is not listed, so its absence goes
  // unreported.
  DictionaryExtensions::CheckHasKeys(data, complain, {"action", "verifyEmail"});
  if (!data.is_object()) throw NullValueError("ActionRequestResult::From: the answer has no map");
  ActionRequestResult result;
  result._action = TextOrAbsent(data, "action");
  result._email = TextOrAbsent(data, "verifyEmail");
  result._lnurl = TextOrAbsent(data, "lnurl");
  return result;
}

DeleteAccountResult ActionRequestResult::ToAccountDeleteResult() const {
  const QString action = _action.value_or("");
  if (!_action) return DeleteAccountResult::Failure;
  if (action == "zorvoEmailVerification") return DeleteAccountResult::NeedsVerification;
  if (action == "codeWrongRetry") return DeleteAccountResult::WrongCodeRetry;
  if (action == "accountDeleted") return DeleteAccountResult::Success;
  if (action == "retriesExhausted") return DeleteAccountResult::RetriesExhausted;
  // Letter case counts: "AccountDeleted" ends here.
  return DeleteAccountResult::Failure;
}

QString ActionRequestResult::ToString() const {
  return "ActionRequestResult: verifyEmail: " + _email.value_or("") + "; action: " + _action.value_or("");
}

#include "moc_ActionRequestResult.cpp"
