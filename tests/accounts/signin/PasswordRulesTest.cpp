/*
 * Feeds passwords to the rule check and compares the verdict rule by rule, as well as its summary
 * AllMet. Most rows of the table break a single rule, so a failure points at that rule.
 */
#include <gmock/gmock.h>

#include "accounts/signin/PasswordRules.h"
#include "support/Printers.h"

namespace PasswordRules {

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the
// namespace of Verdict. In the anonymous namespace below it would not be found.
void PrintTo(const Verdict& verdict, std::ostream* out) {
  *out << "length " << verdict.hasLength << ", symbol " << verdict.hasSymbol << ", digit " << verdict.hasDigit
       << ", upper " << verdict.hasUppercase << ", lower " << verdict.hasLowercase;
}

}  // namespace PasswordRules

namespace {

using PasswordRules::Verdict;

struct Case {
  const char* password;
  Verdict verdict;
};

constexpr Verdict kAll{true, true, true, true, true};

TEST(PasswordRules, EachRuleHoldsOrFailsOnItsOwn) {
  // The flags stand in the order length, symbol, digit, upper, lower. "St#9x" has five characters
  // and so misses the length alone, while the empty password meets no rule.
  const Case cases[] = {
      {"Sturdy#9x", kAll},
      {"sturdy#9x", {true, true, true, false, true}},
      {"Sturdy99x", {true, false, true, true, true}},
      {"Sturdy#xx", {true, true, false, true, true}},
      {"STURDY#9X", {true, true, true, true, false}},
      {"St#9x", {false, true, true, true, true}},
      {"", {}},
      // A space is a symbol; letters, digits and case are Unicode's, not only ASCII's.
      {"Sturdy 9x", kAll},
      {"\u00c9l\u00e8ve\u0663\u00df!", kAll},
      {"\u00e9l\u00e8ve\u0663\u00df!", {true, true, true, false, true}},
  };
  for (const Case& rule : cases) {
    const Verdict verdict = PasswordRules::Check(QString::fromUtf8(rule.password));
    EXPECT_EQ(verdict, rule.verdict) << rule.password;
    EXPECT_EQ(verdict.AllMet(), rule.verdict == kAll) << rule.password;
  }
}

TEST(PasswordRules, LengthCountsUtf16CodeUnits) {
  // Four characters outside the basic plane are eight code units.
  EXPECT_TRUE(PasswordRules::Check(QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600")).hasLength);
  // Seven units fail and eight pass, which fixes the limit from both sides.
  EXPECT_FALSE(PasswordRules::Check("Ab1!xyz").hasLength);
  EXPECT_TRUE(PasswordRules::Check("Ab1!xyzw").hasLength);
}

}  // namespace
