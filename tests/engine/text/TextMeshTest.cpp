/*
 * Checks where TextMesh puts its characters and when it builds them. One test reads the positions
 * of a centred text of two lines; the other counts the builds after a change of text and of pixel
 * ratio.
 */
#include "engine/scene/Stage.h"
#include "engine/text/TextMesh.h"
#include "support/Driver.h"

namespace {

// The middle of a stretch of one line, from the left edge of its first character to the right edge
// of its last.
double Middle(const TextMesh::CharacterInfo& first, const TextMesh::CharacterInfo& last) {
  return (first.topLeft.x() + last.topRight.x()) / 2;
}

TEST(TextMesh, LaysOutALineACharacterAtATimeAndAlignsEachLine) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  auto* text = qobject_cast<TextMesh*>(app.Instantiate(
      R"(TextMesh { width: 300; text: "ab\nab cd"; horizontalAlignment: Qt.AlignHCenter; font.pixelSize: 20 })"));
  const auto& characters = text->GetTextInfo().characterInfo;
  // Line break and blank have entries of their own, so the second line starts at index 3 and ends
  // at 7. Only the six visible characters get four vertices each, 24 in all.
  ASSERT_EQ(characters.size(), 8);
  EXPECT_FALSE(characters[2].isVisible) << "a line break";
  EXPECT_FALSE(characters[5].isVisible) << "a blank";
  EXPECT_NEAR(Middle(characters[0], characters[1]), 150, 3);
  EXPECT_NEAR(Middle(characters[3], characters[7]), 150, 3);
  EXPECT_NEAR(characters[0].topLeft.y() - characters[3].topLeft.y(), text->implicitHeight() / 2, 2)
      << "the second line lies a line lower, y pointing up";
  EXPECT_EQ(text->GetTextInfo().meshInfo[0].vertices.size(), 6 * 4);
  EXPECT_GT(text->implicitWidth(), 0);
}

TEST(TextMesh, AChangeIsBuiltAtTheEndOfTheFrameAndSoIsANewPixelRatio) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  auto* text = qobject_cast<TextMesh*>(app.Instantiate(R"(TextMesh { text: "ab" })"));
  int builds = 0;
  // The event is shared by all texts, so builds of any other are left out of the count.
  TextMesh::TextChanged.Subscribe(Owner(text), [&](const QObject* changed) { builds += changed == text; });
  text->SetText("abc");
  EXPECT_TRUE(text->HavePropertiesChanged());
  // Until the frame ends the character info still describes the old text, and whoever needs the
  // new one must wait for the build.
  EXPECT_EQ(text->GetTextInfo().characterInfo.size(), 2) << "not yet";
  app.Step();
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(text->HavePropertiesChanged());
  EXPECT_EQ(text->GetTextInfo().characterInfo.size(), 3);

  Stage::Get()->FitInto(Stage::kSize * 2, 1);
  app.Step();
  EXPECT_EQ(builds, 2);
}

}  // namespace
