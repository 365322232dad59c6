/*
 * Checks how the app's own text markup becomes Qt rich text, and that a value put into a format is
 * escaped first, so that only the format's own tags take effect.
 */
#include <gtest/gtest.h>

#include "ui/text/RichText.h"

TEST(RichText, ConvertsTheAppsMarkup) {
  EXPECT_EQ(RichText::ToStyledText("Enter your password\nunder <color=#0787FF>a@b.io</color>."),
            R"(Enter your password<br>under <font color="#0787FF">a@b.io</font>.)");
  EXPECT_EQ(RichText::ToStyledText("now <b>x</b>!"), "now <b>x</b>!");
  EXPECT_EQ(RichText::ToStyledText("(<color=yellow>a</color>, <color=black>b</color>, <color=navy>c</color>)"),
            R"((<font color="#D4890F">a</font>, <font color="#21343B">b</font>, <font color="navy">c</font>))")
      << "the palette's names stand for its readable shades, and other names for Qt's";
}

TEST(RichText, EscapesEveryValueBeforeTheMarkupIsRead) {
  // The ampersand of the entity already in this value is escaped once more, so the reader sees the
  // value exactly as it was typed.
  const QString hostile = R"(<img src="file:///etc/passwd"><color=#FF0000>&amp;@a.io)";
  const QString shown = RichText::Format("under <color=#0787FF>{0}</color>.", hostile);
  EXPECT_FALSE(shown.contains("<img"));
  EXPECT_EQ(shown.count("<font"), 1);
  EXPECT_TRUE(shown.contains("&lt;img src=&quot;file:///etc/passwd&quot;&gt;&lt;color=#FF0000&gt;&amp;amp;@a.io"));
}
