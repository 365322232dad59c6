/*
 * Checks how AnswerMap turns JSON values into C++ types. The lenient tests are tables: ExpectReads
 * passes each JSON text to Read<T>, which wraps it in a map, converts it and gives back either the
 * value as text or the kind and message of the error. The last test reads one shared map through
 * the text, map and strict accessors, which refuse values of another kind.
 */
#include <gmock/gmock.h>

#include "data/models/AnswerMap.h"
#include "data/models/Answers.h"
#include "support/Matchers.h"

using namespace testing;
using Answers::Outcome;

namespace {

/// The value under "v" of a map that holds `value`, or of an empty map when `value` is empty.
template <class T>
std::string Read(const std::string& value) {
  // The value is spliced in as raw JSON, so a text case carries its own quotes: "120" with quotes
  // becomes {"v": "120"}, while 120 without them stays a number.
  const Json map = value.empty() ? Json::object() : Json::parse(R"({"v": )" + value + "}");
  return Outcome([&] {
    const T read = AnswerMap(map).Lenient<T>("v");
    // A Decimal prints itself, which keeps its trailing zeros, as in 1.50. The other types go
    // through Format, which writes truth values as True and False.
    if constexpr (std::is_same_v<T, Decimal>) {
      return read.ToString();
    } else {
      return Format("{0}", read);
    }
  });
}

struct Case {
  std::string value;
  const char* expected;
};

void ExpectReads(const std::vector<Case>& cases, auto read) {
  for (const auto& [value, expected] : cases) {
    // Comparing just the start lets an error case name its kind, such as OverflowError, and leave
    // out the message.
    EXPECT_THAT(read(value), StartsWith(expected)) << "value " << (value.empty() ? "absent" : value);
  }
}

TEST(AnswerMap, LenientIntegersMustFitAndRoundHalvesToEven) {
  // Rounding comes before the range check: 12.5 goes to 12 and 13.5 to 14, 2147483647.4 rounds
  // down to the largest int and fits, and 2147483647.5 rounds up past it. Texts have narrower
  // rules: outer blanks and a sign are accepted, but a fraction, an exponent, non-ASCII digits or
  // an empty text is a FormatError.
  ExpectReads({{"", "0"},
               {"null", "0"},
               {"true", "1"},
               {"7", "7"},
               {"-7", "-7"},
               {"2147483647", "2147483647"},
               {"2147483648", "OverflowError"},
               {"-2147483649", "OverflowError"},
               {"12.5", "12"},
               {"13.5", "14"},
               {"-12.5", "-12"},
               {"12.6", "13"},
               {"2147483647.4", "2147483647"},
               {"2147483647.5", "OverflowError"},
               {"1e300", "OverflowError"},
               {R"("120")", "120"},
               {R"(" -5 ")", "-5"},
               {R"("+5")", "5"},
               {R"("12.5")", "FormatError"},
               {R"("1e3")", "FormatError"},
               {R"("")", "FormatError"},
               {R"("١٢")", "FormatError"},
               {R"("99999999999")", "OverflowError"},
               {"[1]", "InvalidCastError"},
               {R"({"a": 1})", "InvalidCastError"}},
              Read<int>);
  // The same rules hold at the 64-bit limits, for numbers and texts alike. The half in
  // 1772409600000.5 goes down because 1772409600000 is even.
  ExpectReads({{"9223372036854775807", "9223372036854775807"},
               {"9223372036854775808", "OverflowError"},
               {"-9223372036854775808", "-9223372036854775808"},
               {R"("-9223372036854775808")", "-9223372036854775808"},
               {R"("9223372036854775808")", "OverflowError"},
               {"9.3e18", "OverflowError"},
               {"1772409600000.5", "1772409600000"}},
              Read<qint64>);
}

TEST(AnswerMap, LenientTruthValuesAndFloatingNumbers) {
  // A number is true unless it is zero, but a text must spell true or false, in any case and with
  // blanks around it. So the number 2 reads as True while the text "1" is a FormatError.
  ExpectReads({{"", "False"},
               {"0", "False"},
               {"2", "True"},
               {"0.0", "False"},
               {"0.5", "True"},
               {R"("true")", "True"},
               {R"(" FaLsE ")", "False"},
               {R"("1")", "FormatError"},
               {R"("yes")", "FormatError"},
               {"[]", "InvalidCastError"}},
              Read<bool>);
  // Unlike the integers, a float out of range becomes an infinity and not an OverflowError, and a
  // text too small to represent becomes 0.
  ExpectReads({{"2", "2"},
               {"1.5", "1.5"},
               {"true", "1"},
               {"1e300", "inf"},
               {"-1e300", "-inf"},
               {R"("1.25")", "1.25"},
               {R"(" -2.5e1 ")", "-25"},
               {R"(".5")", "0.5"},
               {R"("1e999")", "inf"},
               {R"("-1e999")", "-inf"},
               {R"("1e-999")", "0"},
               {R"("1,5")", "FormatError"},
               {R"("NaN")", "FormatError"},
               {R"("e5")", "FormatError"}},
              Read<float>);
  // The second value is the largest unsigned 64-bit integer. A double can't hold it exactly, so it
  // prints as the nearest one, 2 to the power 64.
  ExpectReads({{"0.1", "0.1"}, {"18446744073709551615", "1.8446744073709552e+19"}, {R"("1e400")", "inf"}},
              Read<double>);
}

TEST(AnswerMap, LenientDecimalsAreExact) {
  // A JSON floating number keeps 15 significant digits, while a text keeps up to 18 decimals, with
  // halves going to even: endings 6785 and 6775 both give 678. Fewer decimals remain when the
  // digits would not fit a qint64: 12.3456789012345678901 keeps 17, since 18 would need
  // 12345678901234567890.
  ExpectReads({{"0.1", "0.1"},
               {"0.05", "0.05"},
               {"7", "7"},
               {"true", "1"},
               {"1.23456789012345678", "1.23456789012346"},
               {"1e-20", "0"},
               {"1e20", "OverflowError"},
               {R"("1.50")", "1.50"},
               {R"(" -0.25 ")", "-0.25"},
               {R"("0.1234567890123456785")", "0.123456789012345678"},
               {R"("0.1234567890123456775")", "0.123456789012345678"},
               {R"("12.3456789012345678901")", "12.34567890123456789"},
               {R"("99999999999999999999")", "OverflowError"},
               {R"("1e3")", "FormatError"},
               {R"(".")", "FormatError"}},
              Read<Decimal>);
  EXPECT_EQ(Decimal::Parse("1.5"), Decimal::Parse("1.50"));
  // Values that compare equal must hash alike whatever their scale, or a hash container would
  // treat 1.5 and 1.50 as two keys.
  EXPECT_EQ(qHash(Decimal::Parse("1.5")), qHash(Decimal(150, 2)));
  EXPECT_NE(Decimal::Parse("1.5"), Decimal::Parse("1.05"));
  EXPECT_EQ(Decimal(std::numeric_limits<qint64>::min(), 18).ToString(), "-9.223372036854775808");
  EXPECT_THAT([] { Decimal(1, 19); }, Fails<ArgumentOutOfRangeError>("scale"));
}

TEST(AnswerMap, TextsMapsAndStrictValuesTakeOnlyTheirKind) {
  // "rate" and "whole" hold the same number in two JSON kinds, floating and integer, which the
  // strict reads below tell apart.
  const Json answer = Json::parse(
      R"({"text": "x", "empty": "", "none": null, "number": 5, "map": {"a": 1}, "list": [], "on": true,
          "rate": 1.0, "whole": 1})");
  const AnswerMap map(answer);
  EXPECT_EQ(map.Text("text"), "x");
  EXPECT_EQ(map.Text("empty"), "");
  // Null and a missing key both read as absent, while an empty text stays a text.
  EXPECT_EQ(map.Text("none"), std::nullopt);
  EXPECT_EQ(map.Text("missing"), std::nullopt);
  EXPECT_THAT([&] { map.Text("number"); }, Fails<InvalidCastError>("'number' holds an integer, not a text"));

  const auto inner = map.Map("map");
  // FAIL returns from the test, so the dereference below is never reached without a map.
  if (!inner) FAIL() << "'map' holds a map";
  EXPECT_EQ(inner->Lenient<int>("a"), 1);
  EXPECT_FALSE(map.Map("none"));
  EXPECT_THAT([&] { map.Map("list"); }, Fails<InvalidCastError>("'list' holds a list, not a map"));

  EXPECT_TRUE(map.Strict<bool>("on"));
  EXPECT_EQ(map.Strict<double>("rate"), 1.0);
  EXPECT_EQ(map.Strict<qint64>("whole"), 1);
  EXPECT_THAT([&] { map.Strict<double>("whole"); }, Fails<InvalidCastError>("not a floating number"));
  EXPECT_THAT([&] { map.Strict<bool>("text"); }, Fails<InvalidCastError>("not a boolean"));
  // Strict reads have no default: null and a missing key both throw, each with its own kind of
  // error.
  EXPECT_THAT([&] { map.Strict<bool>("none"); }, Fails<InvalidCastError>("holds null"));
  EXPECT_THAT([&] { map.Strict<bool>("missing"); }, Fails<KeyNotFoundError>("expected to find key 'missing'"));
  EXPECT_THAT([&] { map.StrictList("map"); }, Fails<InvalidCastError>("not a list"));
  EXPECT_THAT([] { AnswerMap{Json::array()}; }, Fails<InvalidCastError>("not a map"));
}

}  // namespace
