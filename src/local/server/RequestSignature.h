// The server's own check of the "sig" field that every function request carries.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

namespace RequestSignature {

using Json = nlohmann::ordered_json;

enum class Verdict {
  Valid,
  /// "sig" is missing or matches none of the uids.
  Forged,
  /// A value that no signature can cover: null, a list, or a map holding something other than texts.
  Unsignable,
};

/// The text that is hashed: every value but "sig" in ordinal key order, then the uid and the constant. Empty when
/// the request cannot be signed.
std::optional<QString> SignedText(const Json& request, const QString& uid, const QString& constant);
/// SHA-1 of the text's UTF-8, in standard Base64 with padding.
QString Hash(const QString& text);

/// Valid when "sig" is the signature for one of the uids.
Verdict Check(const Json& request, const QStringList& acceptedUids, const QString& constant);

}  // namespace RequestSignature
