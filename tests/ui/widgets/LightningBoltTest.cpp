/*
 * Checks a bolt drawn between two items by its list of points and by bright pixels on screenshots.
 * The bolt sits in a shifted parent, so its points are in other coordinates than the screen. One
 * scene is taken in turn through flickering, a moved end and hiding.
 */
#include "support/Driver.h"
#include "ui/widgets/LightningBolt.h"

namespace {

/// Bright pixels of a bolt, counted in a square around a point.
int LitAround(const QImage& screen, QPoint centre, int half = 6) {
  // A `half` of 6 searches 13 x 13 pixels, which must all lie on the screen.
  int lit = 0;
  for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
    for (int y = centre.y() - half; y <= centre.y() + half; ++y) lit += qGray(screen.pixel(x, y)) > 200;
  }
  return lit;
}

TEST(LightningBolts, JoinTheirObjectsWithAJaggedLineThatFlickersAndFollows) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(R"(
    Rectangle {
      width: 540; height: 960; color: "black"
      Item { id: from; objectName: "From"; x: 100; y: 200; width: 20; height: 20 }
      Item { id: to; objectName: "To"; x: 400; y: 200; width: 20; height: 20 }
      Item {
        x: 50; y: 50
        LightningBolt { objectName: "Bolt"; startObject: from; endObject: to; segments: 6; jaggedness: 30 }
      }
    })");
  auto* bolt = root->findChild<LightningBolt*>("Bolt");
  // Six segments have seven corners, both ends included.
  ASSERT_EQ(bolt->Points().size(), 7);
  // The centre of the 20 x 20 item, (110, 210), less the parent's shift of (50, 50).
  EXPECT_EQ(bolt->Points().first(), QPointF(60, 160)) << "in its own space";
  EXPECT_EQ(bolt->Points().last(), QPointF(360, 160));
  for (const QPointF& point : bolt->Points()) EXPECT_LE(std::abs(point.y() - 160), 30);

  const QList<QPointF> first = bolt->Points();
  app.Advance(0.2);
  EXPECT_NE(bolt->Points(), first) << "a new shape";
  const QImage screen = app.Screenshot("lightning-bolt");
  EXPECT_GT(LitAround(screen, {110, 210}), 0);
  EXPECT_GT(LitAround(screen, {410, 210}), 0);

  Find::AtPath(root, "To")->setY(600);
  app.Advance(0.2);
  // The moved centre is at 610, and 610 - 50 = 560.
  EXPECT_EQ(bolt->Points().last(), QPointF(360, 560));
  EXPECT_GT(LitAround(app.Screenshot("lightning-moved"), {410, 610}), 0) << "drawn where it reaches now";

  bolt->setVisible(false);
  const QList<QPointF> hidden = bolt->Points();
  app.Advance(0.3);
  EXPECT_EQ(bolt->Points(), hidden) << "no flicker while hidden";
}

}  // namespace
