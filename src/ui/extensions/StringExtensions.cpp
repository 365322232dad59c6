/*
 * Matches the whole text against one pattern, compiled on the first call and reused.
 */
#include "ui/extensions/StringExtensions.h"

#include <QRegularExpression>

bool StringExtensions::IsValidEmail(const QString& email) {
  // "a@b" passes, as a domain needs no dot, and "a..b@c" fails, as an atom must follow each dot.
  // Possessive quantifiers cut backtracking on text that fails.
  static const QRegularExpression kMailbox(
      R"re(
      (?(DEFINE)
        (?<atom>    [^\s\p{Cc}()<>\[\]:;@\\,."]++ )
        (?<dotted>  (?&atom) (?: \. (?&atom) )*+ )
        (?<quoted>  " (?: [^\p{Cc}"\\] | \\ \P{Cc} )*+ " )
        (?<literal> \[ [^\s\p{Cc}\[\]\\]++ \] )
        (?<address> (?: (?&dotted) | (?&quoted) ) @ (?: (?&dotted) | (?&literal) ) )
        (?<name>    (?: (?&atom) | (?&quoted) | [.\ ] )*+ )
      )
      \A [\ \t]*+ (?: (?&address) | (?&name) < (?&address) > ) [\ \t]*+ \z
  )re",
      QRegularExpression::ExtendedPatternSyntaxOption | QRegularExpression::UseUnicodePropertiesOption);
  return kMailbox.match(email).hasMatch();
}
