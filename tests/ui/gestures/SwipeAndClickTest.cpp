/*
 * Checks how a drag becomes swipes, first in the pure threshold arithmetic and then with a
 * simulated pointer on a 540 by 960 screen, along with a button's click. The QML root collects
 * every signal by name in told, and Told reads that list back, so the tests compare the whole
 * history and its order.
 */
#include <QJSValue>

#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "support/Driver.h"
#include "ui/gestures/ClickHandler.h"
#include "ui/gestures/SwipeListener.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Swipe = SwipeListener::Swipe;

TEST(Swipes, NeedMoreThanTheThresholdAndComeHorizontalFirst) {
  struct Case {
    // Here y grows upwards, unlike the screen points given to Drag below.
    QPointF travel;
    std::vector<Swipe> swipes;
  };
  // The default shares on a phone 1080 pixels wide and 2400 high.
  SwipeListener listener;
  const QSizeF thresholds = listener.Thresholds({1080, 2400});
  EXPECT_EQ(thresholds, QSizeF(432, 960));
  // The threshold itself is not enough: 432 gives nothing, 433 a swipe.
  for (const Case& c : {
           Case{{432, 0}, {}},
           Case{{433, 0}, {Swipe::Right}},
           Case{{-433, 0}, {Swipe::Left}},
           Case{{0, 961}, {Swipe::Up}},
           Case{{0, -961}, {Swipe::Down}},
           Case{{-500, -1000}, {Swipe::Left, Swipe::Down}},
           Case{{100, 100}, {}},
       }) {
    EXPECT_EQ(SwipeListener::SwipesOf(c.travel, thresholds), c.swipes) << c.travel.x() << "," << c.travel.y();
  }

  listener.thresholdsAreFractionsOfResolution = false;
  listener.horizontalSwipeThreshold = -50;
  // The vertical threshold keeps its default 0.4, now read as pixels.
  EXPECT_EQ(listener.Thresholds({1080, 2400}), QSizeF(50, 0.4)) << "pixels, and never negative";
}

class GesturesOnAScreen : public testing::Test {
 protected:
  GesturesOnAScreen() {
    app.Start(Driver::kEmptyScene);
    root = app.Instantiate(R"(
      Rectangle {
        width: 540; height: 960; color: "midnightblue"
        property var told: []
        SwipeListener {
          objectName: "Swipes"
          onSwipeLeft: told.push("left")
          onSwipeRight: told.push("right")
          onSwipeUp: told.push("up")
          onSwipeDown: told.push("down")
        }
        Rectangle {
          objectName: "Button"; x: 200; y: 800; width: 140; height: 60; radius: 30; color: "gold"
          ClickHandler { onClick: told.push("click") }
        }
      })");
  }
  // A QML var holding an array arrives as a QJSValue and has to be unwrapped before it converts to
  // a list.
  QStringList Told() const { return root->property("told").value<QJSValue>().toVariant().toStringList(); }

  Driver app;
  QQuickItem* root = nullptr;
};

TEST_F(GesturesOnAScreen, ADragBecomesTheSwipesItCrosses) {
  app.Drag({400, 400}, {100, 420});
  EXPECT_EQ(Told(), QStringList{"left"}) << "300 of the 216 pixels needed";
  app.Drag({100, 100}, {400, 600});
  // 300 across passes 216 and 500 down passes 384, so one drag gives two swipes.
  EXPECT_EQ(Told(), (QStringList{"left", "right", "down"}));
  app.Drag({100, 400}, {250, 400});
  EXPECT_EQ(Told().size(), 3) << "too short";
  app.Tap(QPointF(270, 400));
  EXPECT_EQ(Told().size(), 3) << "a tap is no drag";
}

TEST_F(GesturesOnAScreen, ASlowDragIsNoSwipeWhenTheDurationCounts) {
  auto& swipes = *root->findChild<SwipeListener*>("Swipes");
  swipes.useSwipeDurationThreshold = true;
  // Thirty frames take half a second; the six below take a tenth.
  app.Drag({400, 400}, {50, 400}, 30);
  EXPECT_THAT(Told(), IsEmpty()) << "half a second is longer than a quarter";
  app.Drag({400, 400}, {50, 400}, 6);
  EXPECT_EQ(Told(), QStringList{"left"});
}

TEST_F(GesturesOnAScreen, AClickIsToldAsThePointerGoesDown) {
  app.Press({270, 830});
  EXPECT_EQ(Told(), QStringList{"click"}) << "before any release";
  app.Release({270, 830});
  EXPECT_EQ(Told(), QStringList{"click"});
  // Invoke raises the same click without a pointer.
  Find::InChildren<ClickHandler>(root)->Invoke();
  EXPECT_EQ(Told(), (QStringList{"click", "click"}));
  app.Screenshot("swipe-and-click");
}

}  // namespace
