// The text that a request's signature is the hash of, agreed with the server functions, which recompute it.
#pragma once

#include "engine/core/Json.h"

namespace RequestSignature {

/// The invariant form: integers as plain digits, other numbers with at most 15 significant digits.
QString NumberText(double number);

/// The keys of an object in the order that the signature takes them: by UTF-16 code units, whatever the device's
/// language.
std::vector<std::string> OrdinalKeys(const Json& map);

/// The values of every field in the ordinal order of their keys, then the uid and the signing constant. Throws for a
/// field without a value, since no signature could be formed.
QString SignedText(const Json& fields, const QString& userId);

}  // namespace RequestSignature
