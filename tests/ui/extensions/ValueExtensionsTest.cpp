/*
 * Checks small value helpers that touch no scene: type relations, rounding, tolerant comparison,
 * colour mixing and mailbox syntax. The type relations are settled while compiling, so a break
 * there stops the build instead of failing a test.
 */
#include <gtest/gtest.h>

#include "support/Printers.h"
#include "ui/extensions/Color24.h"
#include "ui/extensions/MathExtensions.h"
#include "ui/extensions/StringExtensions.h"
#include "ui/extensions/TimeExtensions.h"
#include "ui/extensions/TypeExtensions.h"

using namespace std::chrono_literals;

namespace {

struct Numbers : std::vector<int> {};
static_assert(TypeExtensions::IsSubclassOfEx<Numbers, std::vector<int>>());
static_assert(TypeExtensions::IsSubclassOfEx<Numbers, std::vector>());
static_assert(TypeExtensions::IsSubclassOfEx<std::vector<int>, std::vector>());
// The relation is strict: a type is no subclass of itself.
static_assert(!TypeExtensions::IsSubclassOfEx<Numbers, Numbers>());
static_assert(!TypeExtensions::IsSubclassOfEx<Numbers, std::optional>());

TEST(ValueExtensions, NumbersRoundAndCompareAsPromised) {
  // Each row is value, step and result. A multiple stays as it is, except that zero moves on to
  // the step; negative values round away from zero, and a step of zero returns the value.
  const std::array<int, 3> multiples[] = {{5, 4, 8}, {8, 4, 8}, {0, 4, 4}, {-5, 4, -8}, {7, 0, 7}};
  for (const auto& [value, step, next] : multiples) EXPECT_EQ(MathExtensions::GetNextMultipleOf(value, step), next);
  EXPECT_EQ(RectExtensions::ToInt({1.9, -1.9, 10.5, 0.2}), QRect(1, -1, 10, 0));

  EXPECT_TRUE(VectorExtensions::Approximately({0, 1, 1e6f}, {0, 1, 1e6f + 0.5f}));
  // The tolerance grows with the numbers: half a unit passes at a million, while 1e-7 against zero
  // does not.
  EXPECT_FALSE(VectorExtensions::Approximately({0, 1, 0}, {0, 1, 1e-7f}));
  EXPECT_TRUE(TimeSpanExtensions::Approximately(1s, 3s, 2s));
  EXPECT_FALSE(TimeSpanExtensions::Approximately(1s, 3s + 100ns, 2s));
  const QDateTime noon({2024, 5, 1}, {12, 0}, Qt::UTC);
  EXPECT_TRUE(DateTimeExtensions::Approximately(noon, noon.addSecs(1), 1s));
  EXPECT_FALSE(DateTimeExtensions::Approximately(noon, noon.addMSecs(-1001), 1s));
}

TEST(ValueExtensions, ColoursMixByTruncationAndIgnoreAlpha) {
  const Color24 from{200, 0, 7};
  const Color24 to{100, 255, 7};
  // Green is halfway from 0 to 255, 127.5, and loses its fraction.
  EXPECT_EQ(Color24::Lerp(from, to, 0.5f).ToString(), "RGB(150, 127, 7)");
  EXPECT_EQ(Color24::Lerp(from, to, 0.999f).g, 254);
  // A factor above one is clamped to one.
  EXPECT_EQ(Color24::Lerp(from, to, 2), to);
  EXPECT_EQ(to.ToString("02X"), "RGB(64, FF, 07)");
  EXPECT_TRUE(to == QColor(100, 255, 7, 0));
}

TEST(ValueExtensions, AnEmailIsExactlyOneMailbox) {
  for (const QString valid : {"ann@example.com", "a.b+c@d", " ann@example.com ", "zoë@bücher.example",
                              "Ann B. Lee <ann@example.com>", R"("Lee, Ann" <"a b"@[10.0.0.1]>)"}) {
    EXPECT_TRUE(StringExtensions::IsValidEmail(valid)) << valid.toStdString();
  }
  for (const QString invalid : {"", "ann", "ann@", "@example.com", "a@b@c", "a@b, c@d", "a@b c", ".a@b", "a@b..c",
                                "Ann <a@b", "a@b\n", "a@b\r\nBcc: c@d"}) {
    EXPECT_FALSE(StringExtensions::IsValidEmail(invalid)) << invalid.toStdString();
  }
}

}  // namespace
