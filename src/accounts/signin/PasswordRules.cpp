/*
 * Tests a password in one pass over its characters, in which a flag once raised stays raised.
 */
#include "accounts/signin/PasswordRules.h"

#include <QList>
#include <QStringView>

namespace PasswordRules {

Verdict Check(const QString& password) {
  Verdict verdict{.hasLength = password.size() >= kMinLength};
  // Whole code points are classified, so a surrogate pair is judged as one character, though it
  // counts as two towards the length.
  for (const char32_t character : QStringView(password).toUcs4()) {
    const bool isLetter = QChar::isLetter(character);
    const bool isDigit = QChar::isDigit(character);
    verdict.hasSymbol |= !isLetter && !isDigit;
    verdict.hasDigit |= isDigit;
    verdict.hasUppercase |= QChar::isUpper(character);
    verdict.hasLowercase |= QChar::isLower(character);
  }
  return verdict;
}

}  // namespace PasswordRules
