// The server's answer in a multi-step flow: the next action it asks for, and what that action needs.
#pragma once

#include <QObject>

#include <optional>

#include "backend/functions/CallableResult.h"

/// How an account deletion went, by the action that the server named.
namespace DeleteAccountResults {
Q_NAMESPACE

enum class DeleteAccountResult { Success, NeedsVerification, Failure, Cancelled, WrongCodeRetry, RetriesExhausted };
Q_ENUM_NS(DeleteAccountResult)

}  // namespace DeleteAccountResults

using DeleteAccountResults::DeleteAccountResult;

/// Immutable. A field is absent when its value was missing or no text.
class ActionRequestResult {
 public:
  /// Data that is no map counts as absent, which throws.
  static ActionRequestResult From(const CallableResult& result);
  /// Throws `NullValueError` for a null map, and nothing else.
  static ActionRequestResult From(const Json& data);

  const std::optional<QString>& Action() const { return _action; }
  /// The address that the next step verifies.
  const std::optional<QString>& Email() const { return _email; }
  /// A Lightning payment URL.
  const std::optional<QString>& Lnurl() const { return _lnurl; }

  /// Anything but the four known actions, compared exactly, is a failure.
  DeleteAccountResult ToAccountDeleteResult() const;
  QString ToString() const;

 private:
  ActionRequestResult() = default;

  std::optional<QString> _action;
  std::optional<QString> _email;
  std::optional<QString> _lnurl;
};
