#include "local/server/PasswordPolicy.h"

#include <QStringView>

namespace PasswordPolicy {

bool IsStrong(const QString& password) {
  bool hasCapital = false;
  bool hasSmall = false;
  bool hasDigit = false;
  bool hasSymbol = false;
  for (const char32_t character : QStringView(password).toUcs4()) {
    const bool isDigit = QChar::isDigit(character);
    hasCapital |= QChar::isUpper(character);
    hasSmall |= QChar::isLower(character);
    hasDigit |= isDigit;
    hasSymbol |= !QChar::isLetter(character) && !isDigit;
  }
  return password.size() >= kShortest && hasCapital && hasSmall && hasDigit && hasSymbol;
}

}  // namespace PasswordPolicy
