#include <gtest/gtest.h>

#include "support/Driver.h"

namespace {

constexpr auto kRow = R"(import QtQuick
import Keltrum
Text {
    id: row
    ReferralButtonText { referralButtonText: row }
})";

TEST(ReferralButtonText, EachStoreHasItsOwnWords) {
  const struct {
    bool isIos;
    const char* words;
  } builds[] = {{false, "Refer and earn"}, {true, "Refer a friend"}};
  for (const auto& build : builds) {
    SCOPED_TRACE(build.words);
    EXPECT_TRUE(InOtherProcess([&] {
      Driver app({.build = {.isIos = build.isIos}});
      const QQuickItem* row = app.Instantiate(kRow);
      app.Advance(0.1);
      EXPECT_EQ(row->property("text").toString(), build.words);
    }));
  }
}

}  // namespace
