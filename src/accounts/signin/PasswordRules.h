// The five rules that a new password must meet, in the order in which the sign-in view tests and shows them.
#pragma once

#include <QString>

namespace PasswordRules {

/// Counted in UTF-16 code units.
inline constexpr int kMinLength = 8;

struct Verdict {
  bool hasLength = false;
  /// A character that is neither a letter nor a digit; a space counts.
  bool hasSymbol = false;
  bool hasDigit = false;
  bool hasUppercase = false;
  bool hasLowercase = false;

  bool AllMet() const { return hasLength && hasSymbol && hasDigit && hasUppercase && hasLowercase; }
  bool operator==(const Verdict&) const = default;
};

/// Letters, digits and letter case as Unicode classifies them, character by character.
Verdict Check(const QString& password);

}  // namespace PasswordRules
