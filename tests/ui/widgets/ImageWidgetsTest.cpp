/*
 * Checks two image components against a 200 x 100 picture written to a temporary folder: one
 * derives an item's free side from the picture's proportions, the other scrolls a tiled copy
 * inside a clipping item. The scroller's moving tests go through Scrolling, which builds the
 * scene; they then advance time and compare the scrolled rectangle with where the copy is drawn.
 */
#include <QImage>

#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/FlexibleSpriteImage.h"
#include "ui/widgets/RawImageUvScroller.h"

namespace {

/// A picture of 200 x 100 pixels.
QString WidePicture(const QTemporaryDir& folder) {
  const QString path = folder.filePath("wide.png");
  // Two to one, so a side derived the wrong way round gives a clearly different number.
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  EXPECT_TRUE(picture.save(path));
  // The folder deletes its files when it goes out of scope, so it must outlive the loading of this
  // address.
  return QUrl::fromLocalFile(path).toString();
}

TEST(FlexibleSpriteImage, SizesTheFreeSideFromTheOtherAndThePicturesShape) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const QTemporaryDir folder;
  const QString picture = WidePicture(folder);
  const auto make = [&](const char* size, const char* axis) {
    return app.Instantiate(
        QString("Image { source: '%1'; %2; FlexibleSpriteImage { flexibleAxis: FlexibleSpriteImage.%3 } }")
            .arg(picture, size, axis));
  };

  QQuickItem* tall = make("width: 400", "Vertical");
  // 400 wide at two to one gives 200; the last check runs the other way, from 25 high to 50 wide.
  EXPECT_EQ(tall->height(), 200);
  tall->setWidth(100);
  EXPECT_EQ(tall->height(), 50) << "it follows the other side";
  tall->setHeight(10);
  EXPECT_EQ(tall->height(), 50) << "and keeps its own";
  EXPECT_EQ(make("height: 25", "Horizontal")->width(), 50);
}

TEST(FlexibleSpriteImage, OnlyADevelopmentBuildSaysThatThePictureIsMissing) {
  for (const bool isDebug : {true, false}) {
    // Each kind of build needs its own Driver, since the flag is given when that is made, and each
    // Driver gets a process of its own.
    ASSERT_TRUE(InOtherProcess([isDebug] {
      Driver app({.build = {.isDebug = isDebug}});
      app.Start(Driver::kEmptyScene);
      QQuickItem* image = app.Instantiate("Image { width: 80; height: 30; FlexibleSpriteImage {} }");
      QString message;
      EXPECT_EQ(Find::On<FlexibleSpriteImage>(image)->IsConfiguredIncorrectly(message), isDebug);
      EXPECT_EQ(message, isDebug ? "Sprite is not assigned." : "");
      EXPECT_EQ(image->height(), 30) << "nothing to measure, so nothing changes";
    }));
  }
}

TEST(RawImageUvScroller, WrapsAPositionIntoTheRectangle) {
  // The result lies in 0 up to but not including the size, so 1 in 1 gives 0. Negative positions
  // wrap upwards: -4.5 in 2 is -4.5 + 6 = 1.5.
  const std::tuple<double, double, double> positions[] = {{1.25, 1, 0.25}, {-0.25, 1, 0.75}, {0.5, 1, 0.5},
                                                          {1, 1, 0},       {3.5, 2, 1.5},    {-4.5, 2, 1.5}};
  for (const auto& [position, size, wrapped] : positions) {
    EXPECT_DOUBLE_EQ(RawImageUvScroller::Wrap(position, size), wrapped) << position << " in " << size;
  }
}

/// An image that scrolls the wide picture at `speed` tiles a second, `tiles` of them at a time.
struct Scrolling {
  // Both arguments are pairs written as QML numbers, such as "2.5, 1.5", and are pasted into
  // Qt.rect and Qt.point as they are.
  explicit Scrolling(const char* tiles, const char* speed) {
    app.Start(Driver::kEmptyScene);
    window = app.Instantiate(QString(R"(
      Image {
        id: window
        width: 100
        height: 100
        clip: true
        RawImageUvScroller { target: window; textureToScroll: '%1'; uvRect: Qt.rect(0, 0, %2); scrollSpeed: Qt.point(%3) }
      })")
                                 .arg(WidePicture(folder), tiles, speed));
    scroller = Find::On<RawImageUvScroller>(window);
  }

  /// Where the copy is drawn, in the window's coordinates.
  QRectF Drawn() const {
    // A disabled scroller has no copy, so this may be called only while it is on.
    QQuickItem* copy = scroller->Copy();
    return copy->mapRectToItem(window, QRectF(0, 0, copy->width(), copy->height()));
  }

  Driver app;
  // Members are made before the constructor's body runs, so the picture can be written here before
  // the scene asks for it.
  const QTemporaryDir folder;
  QQuickItem* window;
  RawImageUvScroller* scroller;
};

TEST(RawImageUvScroller, ScrollsATiledCopyInPlaceOfThePictureAndGivesThePictureBack) {
  Scrolling scrolling("1, 1", "0.25, 0");
  // A QPointer turns null when the item is deleted, so the check after disabling is about the item
  // itself and not only about what the scroller returns.
  const QPointer<QQuickItem> copy = scrolling.scroller->Copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->property("source").toUrl().fileName(), "wide.png");
  EXPECT_TRUE(scrolling.window->property("source").toUrl().isEmpty()) << "the copy takes its place";

  scrolling.app.Advance(1);
  EXPECT_NEAR(scrolling.scroller->UvRect().x(), 0.25, 0.02);
  // A quarter of a tile that is 100 pixels wide moves the copy 25 to the left; the tolerance
  // allows for the length of a frame.
  EXPECT_NEAR(copy->x(), -25, 2);
  scrolling.app.Advance(3.1);
  // After 4.1 seconds in all the offset is 1.025 tiles, which wraps to 0.025.
  EXPECT_NEAR(scrolling.scroller->UvRect().x(), 0.02, 0.02) << "a whole tile on, it starts again";

  scrolling.scroller->SetEnabled(false);
  scrolling.app.Step();
  EXPECT_FALSE(copy);
  EXPECT_FALSE(scrolling.scroller->Copy());
  EXPECT_EQ(scrolling.window->property("source").toUrl().fileName(), "wide.png");
}

TEST(RawImageUvScroller, CoversTheImageWhereverManyTilesHaveScrolledTo) {
  Scrolling scrolling("2.5, 1.5", "0.9, -0.35");
  // Forty rounds of half a second go 18 tiles one way and 7 the other on the second axis, so both
  // wrap many times and at uneven offsets.
  for (int second = 0; second < 40; ++second) {
    scrolling.app.Advance(0.5);
    // Within what the scene graph's single precision gives.
    const QRectF drawn = scrolling.Drawn().adjusted(-0.01, -0.01, 0.01, 0.01);
    ASSERT_TRUE(drawn.contains(QRectF(0, 0, 100, 100)))
        << "at " << scrolling.scroller->UvRect().x() << ", " << scrolling.scroller->UvRect().y() << " it is drawn from "
        << drawn.left() << ", " << drawn.top() << " to " << drawn.right() << ", " << drawn.bottom();
    const QPointF place = scrolling.scroller->Copy()->position();
    ASSERT_EQ(place, QPointF(std::round(place.x()), std::round(place.y()))) << "it moves by whole pixels";
  }
  // 2.5 tiles across 100 pixels make a tile 40 wide. That spare tile covers any offset within one
  // tile, and the spare pixel covers the rounding to whole pixels.
  EXPECT_NEAR(scrolling.Drawn().width(), 100 + 40 + 1, 0.01) << "a tile and a pixel more than is shown";
}

TEST(RawImageUvScroller, WithoutATextureOrATargetItSaysWhichAndTurnsItselfOff) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const std::pair<const char*, const char*> cases[] = {
      {"Item { id: window; RawImageUvScroller { target: window } }", "textureToScroll is null"},
      {"Item { RawImageUvScroller { textureToScroll: 'qrc:/art/dashboard/pattern.svg' } }", "target is null"},
  };
  for (const auto& [qml, error] : cases) {
    // No frame is stepped, so the scroller has to be off by the time Instantiate returns.
    EXPECT_FALSE(Find::On<RawImageUvScroller>(app.Instantiate(qml))->IsEnabled()) << qml;
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error), testing::Contains(HasText(error)));
  }
}

}  // namespace
