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
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  EXPECT_TRUE(picture.save(path));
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
  EXPECT_EQ(tall->height(), 200);
  tall->setWidth(100);
  EXPECT_EQ(tall->height(), 50) << "it follows the other side";
  EXPECT_EQ(make("height: 25", "Horizontal")->width(), 50);
}

TEST(FlexibleSpriteImage, OnlyADevelopmentBuildSaysThatThePictureIsMissing) {
  for (const bool isDebug : {true, false}) {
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
  const std::tuple<double, double, double> positions[] = {{1.25, 1, 0.25}, {-0.25, 1, 0.75}, {0.5, 1, 0.5},
                                                          {1, 1, 0},       {3.5, 2, 1.5},    {-4.5, 2, 1.5}};
  for (const auto& [position, size, wrapped] : positions) {
    EXPECT_DOUBLE_EQ(RawImageUvScroller::Wrap(position, size), wrapped) << position << " in " << size;
  }
}

TEST(RawImageUvScroller, ScrollsATiledCopyThatItRemovesWhenItIsDisabled) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const QTemporaryDir folder;
  QQuickItem* window = app.Instantiate(QString(R"(
    Item {
      id: window
      width: 100
      height: 100
      clip: true
      RawImageUvScroller { target: window; textureToScroll: '%1'; scrollSpeed: Qt.point(0.25, 0) }
    })")
                                           .arg(WidePicture(folder)));
  auto* scroller = Find::On<RawImageUvScroller>(window);
  const QPointer<QQuickItem> copy = scroller->Copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->property("source").toUrl().fileName(), "wide.png");

  app.Advance(1);
  EXPECT_NEAR(scroller->UvRect().x(), 0.25, 0.02);
  EXPECT_NEAR(copy->x(), -25, 2);
  app.Advance(3.1);
  EXPECT_NEAR(scroller->UvRect().x(), 0.02, 0.02) << "a whole tile on, it starts again";

  scroller->SetEnabled(false);
  app.Step();
  EXPECT_FALSE(copy);
  EXPECT_FALSE(scroller->Copy());
}

TEST(RawImageUvScroller, WithoutATextureItSaysSoAndTurnsItselfOff) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* window = app.Instantiate("Item { id: window; RawImageUvScroller { target: window } }");
  EXPECT_FALSE(Find::On<RawImageUvScroller>(window)->IsEnabled());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), testing::Contains(HasText("textureToScroll is null")));
}

}  // namespace
