// The base of typed server answers: a response code read from a named key, and a result parsed on first use when
// the answer counts as a success.
#pragma once

#include <QHash>

#include <mutex>
#include <variant>

#include "backend/functions/CallableResult.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"

/// The read-only view that typed calls return.
template <class TResult, class TCode>
class IServerResponse {
 public:
  virtual ~IServerResponse() = default;

  virtual bool Success() const = 0;
  virtual TCode ResponseCode() const = 0;
  /// Throws unless the answer is a success, or when its result is malformed.
  virtual TResult Result() const = 0;
};

namespace ServerResponseCodes {

/// Matches a code's name as an enumeration parse does: any case, blanks around it, a number for any code, and a
/// comma-separated list of names for their union.
std::optional<int> ParseLoosely(const QMetaEnum& codes, const QString& text);
/// A code's value as an error message shows it: a text as it stands, null as nothing, "True" and "False".
QString RawText(const Json& value);

}  // namespace ServerResponseCodes

/// A subclass registers its extra server texts in its constructor and is made without arguments by the gateway.
template <class TResult, class TCode>
class ServerResponse : public IServerResponse<TResult, TCode> {
  static_assert(std::is_same_v<std::underlying_type_t<TCode>, int>);

 public:
  /// Reads the code and readies the result. Called once, right after construction.
  void Initialize(const CallableResult& result) {
    if (!result.Data.is_null() && !result.Data.is_object()) throw InvalidCastError("the answer is not a map");
    if (result.Data.is_null()) throw NullValueError("the answer has no data");
    _responseCode = ParseResponseCode(result.Data, ResultCodeKeyName());
    if (this->Success()) _unparsed = result.Data;
  }

  TCode ResponseCode() const override { return _responseCode; }

  TResult Result() const override {
    if (!this->Success()) throw InvalidOperationError("response must be successful - it is " + EnumName(_responseCode));
    std::call_once(_parseOnce, [this] {
      try {
        _parsed.template emplace<TResult>(ParseResultFrom(_unparsed));
      } catch (...) {
        _parsed.template emplace<std::exception_ptr>(std::current_exception());
      }
      _unparsed = {};
    });
    if (const auto* failure = std::get_if<std::exception_ptr>(&_parsed)) std::rethrow_exception(*failure);
    return std::get<TResult>(_parsed);
  }

 protected:
  ServerResponse() = default;

  /// One more server text for `code`. Registering a text twice is a programming error.
  void AddResponseMapping(const QString& text, TCode code) {
    if (const auto registered = _responseCodeLookup.constFind(text); registered != _responseCodeLookup.cend()) {
      if (*registered != code) {
        throw InvalidOperationError(
            Format("cannot map {0} to two different response codes {1} and {2}", text, *registered, code));
      }
      throw ArgumentError("An item with the same key has already been added. Key: " + text);
    }
    _responseCodeLookup.insert(text, code);
  }

  /// Builds the result from the whole answer map, and throws on malformed data.
  virtual TResult ParseResultFrom(const Json& data) const = 0;
  virtual QString ResultCodeKeyName() const = 0;

  virtual TCode ParseResponseCode(const Json& data, const QString& key) const {
    const auto entry = data.find(key.toStdString());
    if (entry == data.end()) throw KeyNotFoundError("expected to find key '" + key + "'");
    const QString text = entry->is_string() ? entry->template get<QString>() : QString();
    if (const auto code = ServerResponseCodes::ParseLoosely(QMetaEnum::fromType<TCode>(), text)) {
      return static_cast<TCode>(*code);
    }
    if (const auto registered = _responseCodeLookup.constFind(text); registered != _responseCodeLookup.cend()) {
      return *registered;
    }
    throw InvalidOperationError("'" + ServerResponseCodes::RawText(*entry) +
                                "' could not be parsed into a response code");
  }

 private:
  TCode _responseCode{};
  QHash<QString, TCode> _responseCodeLookup;
  mutable Json _unparsed;
  mutable std::once_flag _parseOnce;
  mutable std::variant<std::monostate, TResult, std::exception_ptr> _parsed;
};
