// Tests on text.
#pragma once

#include <QString>

namespace StringExtensions {

/// The marker of a value that is not available.
inline bool IsNA(const QString& text) {
  return text == "NA";
}

/// True for one mail address, bare or in angle brackets after a display name.
bool IsValidEmail(const QString& email);

}  // namespace StringExtensions
