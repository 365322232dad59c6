/*
 * Writes fill amounts inside and outside 0 to 1 and checks that the image clamps them and signals
 * only when the kept amount differs.
 */
#include <QSignalSpy>

#include "support/Driver.h"
#include "ui/controls/FilledImage.h"

namespace {

TEST(FilledImage, KeepsItsAmountBetweenNothingAndAllAndTellsOnlyOfChanges) {
  FilledImage image;
  const QSignalSpy changes(&image, &FilledImage::fillAmountChanged);
  for (const auto& [written, kept] : {std::pair{0.25, 0.25}, {1.5, 1.0}, {-0.5, 0.0}, {0.0, 0.0}}) {
    image.SetFillAmount(written);
    EXPECT_EQ(image.FillAmount(), kept) << written;
  }
  EXPECT_EQ(changes.count(), 3) << "the last write changed nothing";
}

}  // namespace
