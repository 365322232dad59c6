/*
 * Starts the whole game, shows a simulated banner in it, and checks that the strip it takes
 * overlaps none of the visible buttons. On failure the names of the covered buttons are printed,
 * because the helper returns them as a list.
 */
#include "engine/input/AbstractButton.h"
#include "local/ads/LocalAdMediation.h"
#include "support/Driver.h"

using namespace testing;

namespace {

/// The game's controls that the banner would cover, by name.
QStringList CoveredBy(const QRectF& strip) {
  QStringList covered;
  for (QQuickItem* item : Find::Everything()) {
    auto* button = qobject_cast<AbstractButton*>(item);
    // The banner's own item lies on the strip by design, so it is left out.
    if (!button || !button->isVisible() || button->objectName() == "Ad Banner") continue;
    // Both rectangles have to be in scene coordinates to be compared. A button that merely touches
    // the strip's edge does not count as covered.
    const QRectF drawn = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    if (drawn.intersects(strip)) covered << button->objectName();
  }
  return covered;
}

TEST(BannerStrip, TheGameMakesRoomForTheBannerSoThatItCoversNoControl) {
  Driver app;
  app.Start();
  auto& mediation = dynamic_cast<LocalAdMediation&>(AdMediation::Get());
  mediation.InitializeSdk({"bn-unit"});
  ASSERT_TRUE(app.WaitUntil([&] { return mediation.IsInitialized(); }));
  mediation.CreateBanner("bn-unit", AdMediation::BannerPosition::BottomCenter);
  app.Advance(1);
  mediation.ShowBanner("bn-unit");
  app.Advance(1);

  QQuickItem* banner = app.Shown("Ad Banner");
  ASSERT_TRUE(banner);
  const QRectF strip = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
  EXPECT_EQ(strip.height(), LocalAdMediation::kBannerHeight);
  EXPECT_THAT(CoveredBy(strip), IsEmpty());
  app.Screenshot("banner-in-game");
}

}  // namespace
