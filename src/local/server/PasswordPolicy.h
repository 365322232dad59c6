// The rule that every new password of an e-mail account meets, whoever asks to set it: at least eight characters,
// with a capital letter, a small letter, a digit and a symbol. The app checks the same before it asks, but the
// server cannot take that on trust.
#pragma once

#include <QString>

namespace PasswordPolicy {

/// Counted in UTF-16 code units.
inline constexpr int kShortest = 8;
/// For the people who set one.
inline constexpr auto kRule =
    "A password needs at least 8 characters, with a capital letter, a small letter, a digit and a symbol.";

/// Letters, digits and letter case as Unicode classifies them; any other character, a blank included, is a symbol.
bool IsStrong(const QString& password);

}  // namespace PasswordPolicy
