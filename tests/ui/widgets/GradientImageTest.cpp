/*
 * Checks an image component that mixes a horizontal and a vertical colour gradient into a
 * generated texture, by building small QML scenes and comparing exact pixels, sizes and messages.
 * Make writes the scene and points the fixture's `image` at the newest one, so Shown and the calls
 * that destroy or deactivate `image` act on that one alone. A mix on a worker needs a frame from
 * app.Step before its pixels or source are read. Tests that set `multithreaded: false` or a
 * single-axis style read them straight away.
 */
#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/GradientImage.h"

using testing::Contains;

namespace {

/// Every channel of a pixel, as the texture holds it.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
  // GoogleTest uses this to print a pixel that doesn't match by its channels instead of its raw
  // bytes.
  friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
  }
};

// GoogleTest builds a new fixture for each test, so each starts with its own app and an empty
// scene. Several Make calls in one test add their images to that same scene.
class GradientImages : public testing::Test {
 protected:
  GradientImages() { app.Start(Driver::kEmptyScene); }

  /// An image with a gradient component set by `settings`; the gradients are named `across` and `up`.
  GradientImage& Make(const QString& size, const QString& settings, const QString& across = "'black', 'white'",
                      const QString& up = "'black', 'white'") {
    // The four texts go in with one call of arg, so a percent sign inside a setting is not taken
    // for another place to fill. The keys function spreads colours over 0..1: 'red', 'lime',
    // 'blue' get the times 0, 0.5 and 1, and a single colour gets 0, which avoids dividing by
    // zero.
    image = app.Instantiate(QString(R"(
      Image {
        objectName: "Backdrop"
        %1
        ColorGradient { id: across; colorKeys: keys([%3]) }
        ColorGradient { id: up; colorKeys: keys([%4]) }
        GradientImage { horizontalGradient: across; verticalGradient: up; %2 }
        // Evenly spread keys.
        function keys(colours) {
          return colours.map((colour, i) => ({time: colours.length > 1 ? i / (colours.length - 1) : 0, color: colour}))
        }
      })")
                                .arg(size, settings, across, up));
    // The component belongs to the image's scene, so the reference must not be used once that
    // image has been destroyed.
    return *Find::On<GradientImage>(image);
  }

  /// A pixel of the texture, counted from its bottom-left corner as the gradient is.
  static Rgba Pixel(const GradientImage& gradient, int x, int y) {
    // One common format lets the same comparison serve textures with and without alpha; a format
    // that has none reads as 255.
    const QImage picture = gradient.GeneratedTexture().Render().convertToFormat(QImage::Format_RGBA8888);
    // QImage counts its rows from the top, so the row is turned over: in a picture 4 high, y = 0
    // reads row 3.
    const QColor c = picture.pixelColor(x, picture.height() - 1 - y);
    return {c.red(), c.green(), c.blue(), c.alpha()};
  }

  QUrl Shown() const { return image->property("source").toUrl(); }

  Driver app;
  // The image of the latest Make; earlier ones stay in the scene but can no longer be reached from
  // here.
  QQuickItem* image = nullptr;
};

TEST_F(GradientImages, TheTextureTakesTheImagesSizeInWholePixelsWithinLimits) {
  struct Case {
    const char* size;
    const char* settings;
    // The texture and the sprite differ only in the compress case: 10 x 6 is padded to 12 x 8,
    // multiples of four, while the sprite still covers just the 10 x 6 that hold the gradient.
    QSize texture;
    QSizeF sprite;
  };
  for (const Case& c : {
           // Fractions are cut off, 300.7 to 300, and each side is kept between 1 and 4096. An
           // axis that the style leaves out shrinks to one pixel.
           Case{"width: 300.7; height: 50.2", "", {300, 50}, {300, 50}},
           Case{"width: 0; height: 20", "", {1, 20}, {1, 20}},
           Case{"width: 5000; height: 2", "", {4096, 2}, {4096, 2}},
           Case{"width: 30; height: 20", "style: GradientImage.Horizontal", {30, 1}, {30, 1}},
           Case{"width: 30; height: 20", "style: GradientImage.Vertical", {1, 20}, {1, 20}},
           Case{"width: 10; height: 6", "compress: true", {12, 8}, {10, 6}},
           Case{"width: 30; height: 20", "setAbsoluteWidth: true; absoluteWidth: 64", {64, 20}, {64, 20}},
           // A fixed side counts only on an axis that the style carries.
           Case{"width: 30; height: 20", "style: GradientImage.Horizontal; setAbsoluteHeight: true", {30, 1}, {30, 1}},
       }) {
    // Without the worker the texture and sprite are there when Make returns. QML refuses a
    // property that is set twice, so a case must not set `multithreaded` itself.
    const GradientImage& gradient = Make(c.size, "multithreaded: false; " + QString(c.settings));
    EXPECT_EQ(gradient.GeneratedTextureDimensions(), c.texture) << c.size << " " << c.settings;
    EXPECT_EQ(gradient.GeneratedSprite().Rect(), QRectF(QPointF(0, 0), c.sprite)) << c.size << " " << c.settings;
    EXPECT_EQ(Shown(), gradient.GeneratedSprite().Url());
    SceneObject::Destroy(image);
  }
}

TEST_F(GradientImages, PixelsAreTheSamplesAndTheirMixAsTheFormulaGivesThem) {
  // Samples at i / w, each channel rounded half to even: 0.25 of 255 is 63.75, half of it 127.5.
  const GradientImage& ramp = Make("width: 4; height: 9", "style: GradientImage.Horizontal");
  for (const auto& [x, grey] : {std::pair{0, 0}, {1, 64}, {2, 128}, {3, 191}}) {
    EXPECT_EQ(Pixel(ramp, x, 0), (Rgba{grey, grey, grey, 255})) << x;
  }

  // A key halfway: sample 4 of 8 falls on it, sample 2 halfway between red and it.
  const GradientImage& stops = Make("width: 8; height: 4", "style: GradientImage.Horizontal", "'red', 'lime', 'blue'");
  EXPECT_EQ(Pixel(stops, 0, 0), (Rgba{255, 0, 0, 255}));
  // Sample 2 of 8 is at 0.25, midway between the keys at 0 and 0.5, so red and green are both
  // 127.5 and round to the even 128.
  EXPECT_EQ(Pixel(stops, 2, 0), (Rgba{128, 128, 0, 255}));
  EXPECT_EQ(Pixel(stops, 4, 0), (Rgba{0, 255, 0, 255}));
  // Sample 7 is at 0.875, three quarters of the way from lime at 0.5 to blue at 1: green is 63.75,
  // rounded to 64, and blue 191.25, rounded to 191.
  EXPECT_EQ(Pixel(stops, 7, 0), (Rgba{0, 64, 191, 255})) << "never the last key itself";

  // Up runs from the bottom row.
  const GradientImage& rising = Make("width: 3; height: 4", "style: GradientImage.Vertical");
  EXPECT_EQ(Pixel(rising, 0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(rising, 0, 3), (Rgba{191, 191, 191, 255}));

  // Each channel of the mix is truncated: 255 - 255 / 2 = 127.5 gives 127.
  const GradientImage& purple = Make("width: 6; height: 5", "multithreaded: false", "'red'", "'blue'");
  // One key makes each gradient flat, so corners and middle must agree, wherever the rows are
  // split or mixed.
  for (const auto& [x, y] : {std::pair{0, 0}, {5, 4}, {2, 3}}) EXPECT_EQ(Pixel(purple, x, y), (Rgba{127, 0, 127, 255}));

  // A quarter of the way to the vertical sample, alpha mixed too: 64 + (255 - 64) / 4 = 111.75.
  GradientImage& quarter =
      Make("width: 4; height: 4", "alphaChannel: true; gradientMixFactor: 0.25; multithreaded: false",
           "'black', 'white'", "'white'");
  // Alpha now runs from 0 to 1 across, just like the grey, so at x = 1 both are 64 before the mix
  // and all four channels of the result are equal.
  quarter.HorizontalGradient()->SetAlphaKeys(
      {QVariantMap{{"time", 0}, {"alpha", 0}}, QVariantMap{{"time", 1}, {"alpha", 1}}});
  EXPECT_EQ(Pixel(quarter, 1, 2), (Rgba{111, 111, 111, 111}));
  // The horizontal sample is 0 here, so a quarter of 255 remains: 63.75, cut to 63 where rounding
  // would give 64.
  EXPECT_EQ(Pixel(quarter, 0, 0), (Rgba{63, 63, 63, 63}));

  // A mix factor out of range, or none at all, is kept within 0..1.
  for (const auto& [factor, red] : {std::pair{"-3", 255}, {"7", 0}, {"NaN", 255}}) {
    // Red across and black up make the red channel tell which factor was used: 255 means 0 and 0
    // means 1. So -3 and NaN both end as 0, and 7 as 1.
    const GradientImage& kept =
        Make("width: 2; height: 2", QString("gradientMixFactor: %1").arg(factor), "'red'", "'black'");
    app.Step();
    EXPECT_EQ(Pixel(kept, 1, 1).r, red) << factor;
  }
}

TEST_F(GradientImages, APaddedTextureKeepsZeroOutsideTheGradient) {
  const GradientImage& gradient = Make("width: 10; height: 6", "compress: true; alphaChannel: true", "'red'", "'red'");
  app.Step();
  // (9, 5) is the last pixel inside the 10 x 6 gradient; column 10 and row 6 are the first of the
  // padding that fills the texture up to 12 x 8.
  EXPECT_EQ(Pixel(gradient, 9, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(gradient, 10, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(Pixel(gradient, 0, 6), (Rgba{0, 0, 0, 0}));
  EXPECT_TRUE(gradient.GeneratedTexture().IsReadable()) << "only a padded texture stays readable";
}

TEST_F(GradientImages, ATextureIsMadeAgainOnlyWhenItNoLongerFitsOrWhenForced) {
  GradientImage& gradient = Make("width: 40; height: 30", "multithreaded: false");
  // Kept for comparison: equal handles mean that no new texture was made, which the size alone
  // could not tell after ForceGenerate.
  const Texture first = gradient.GeneratedTexture();
  image->setWidth(40.6);
  image->setHeight(30);
  EXPECT_EQ(gradient.GeneratedTexture(), first) << "the same size in whole pixels";
  gradient.ForceGenerate();
  const Texture forced = gradient.GeneratedTexture();
  EXPECT_NE(forced, first);
  gradient.SetAlphaChannel(true);
  EXPECT_EQ(gradient.GeneratedTexture().Format(), QImage::Format_RGBA8888);
  // The size asked for is the one it has, so only the alpha format can call for a new texture.
  EXPECT_TRUE(gradient.MustGenerateNewTexture(false, 40, 30)) << "no alpha is wanted of an RGBA texture";
  image->setHeight(12);
  EXPECT_EQ(gradient.GeneratedTextureDimensions(), QSize(40, 12));
  // 40 x 12 pixels of four bytes are 1920 bytes, counted once.
  EXPECT_NEAR(gradient.EstimatedMemoryUseMb(), 40 * 12 * 4 / 1024.0 / 1024.0, 1e-9) << "drawn only, not readable";
}

TEST_F(GradientImages, AChangedGradientShowsAtOnce) {
  GradientImage& gradient = Make("width: 4; height: 4", "style: GradientImage.Horizontal", "'black'");
  auto* across = gradient.HorizontalGradient();
  // No frame is stepped before the read below, so the texture has to be redone within this call.
  // All black before, it can only turn blue through the new key.
  across->SetColorKeys({QVariantMap{{"time", 0}, {"color", QColor(Qt::blue)}}});
  EXPECT_EQ(Pixel(gradient, 3, 0), (Rgba{0, 0, 255, 255}));
}

TEST_F(GradientImages, TheWorkersMixIsJoinedInTheFrameThatStartedIt) {
  // With no settings both axes are mixed on the worker, and the source stays empty until the next
  // frame joins it.
  const GradientImage& gradient = Make("width: 1024; height: 1024", "", "'red'", "'blue'");
  const QUrl before = Shown();
  EXPECT_TRUE(before.isEmpty()) << "enabled inside the call that made it, and not joined yet";
  app.Step();
  EXPECT_EQ(Shown(), gradient.GeneratedSprite().Url());
  EXPECT_EQ(Pixel(gradient, 10, 10), (Rgba{127, 0, 127, 255}));
}

TEST_F(GradientImages, WhatRunsOnTheWorkerIsJoinedBeforeItsPixelsAreFreed) {
  // Large enough that the mix is still running when the main thread moves on.
  GradientImage& changing = Make("width: 2048; height: 2048", "", "'red', 'white'", "'blue'");
  changing.VerticalGradient()->SetColorKeys({QVariantMap{{"time", 0}, {"color", QColor(Qt::green)}}});
  // Factor 1 takes the vertical sample alone, so pure green shows that both changes arrived. A mix
  // left over from before either change would still hold red or blue.
  changing.SetGradientMixFactor(1);
  app.Step();
  EXPECT_EQ(Pixel(changing, 5, 5), (Rgba{0, 255, 0, 255})) << "the last change wins";

  for (int round = 0; round < 3; ++round) {
    Make("width: 2048; height: 2048", "");
    // Deleted outright with no frame in between, so the component's own end has to wait for the
    // worker. `image` must not be read again until the next Make replaces it.
    delete image;
  }
  Make("width: 2048; height: 2048", "");
  // Turning the image off and destroying it through the scene are two further ways for a mix to be
  // cut short, and each gets a running one.
  SceneObject::SetActive(image, false);
  Make("width: 2048; height: 2048", "");
  SceneObject::Destroy(image);
  // Frames that follow give any late join or upload the chance to fail, which would show up as an
  // uncaught error.
  app.Step(2);
  EXPECT_TRUE(app.TakeUncaught().isEmpty());
}

TEST_F(GradientImages, DisablingDropsTheTextureUnlessItIsToBeKept) {
  for (const bool preserve : {false, true}) {
    GradientImage& gradient =
        Make("width: 8; height: 8", QString("preserveTextureOnDisable: %1").arg(preserve ? "true" : "false"));
    app.Step();
    gradient.SetEnabled(false);
    // One flag decides both checks: the texture and the image's source go together or stay
    // together.
    EXPECT_EQ(gradient.GeneratedTexture().IsNull(), !preserve);
    EXPECT_EQ(Shown().isEmpty(), !preserve) << "the image's own source is back";
    gradient.SetEnabled(true);
    app.Step();
    EXPECT_FALSE(Shown().isEmpty());
  }
}

TEST_F(GradientImages, NoStyleClearsTheImageAndSaysSo) {
  GradientImage& gradient = Make("width: 8; height: 8", "multithreaded: false");
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): no flag at all, as a scene that sets none leaves.
  gradient.SetStyle(GradientImage::Style(0));
  EXPECT_TRUE(gradient.GeneratedTexture().IsNull());
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(gradient.GeneratedTextureDimensions(), QSize(0, 0));
  // No style is an accepted value that clears the image and logs an error, while the unnamed value
  // below is refused with an uncaught error instead.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("no gradient style selected")));
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a value with no name is what this refuses.
  gradient.SetStyle(GradientImage::Style(3));
  EXPECT_THAT(app.TakeUncaught(), Contains(HasText("3 is not a valid gradient style")));
}

TEST_F(GradientImages, AMissingGradientOrImageMakesNothing) {
  // Only the horizontal gradient is set, and the default style wants both, so nothing is generated
  // even after a frame.
  QQuickItem* half =
      app.Instantiate("Image { width: 8; height: 8; ColorGradient { id: g } GradientImage { horizontalGradient: g } }");
  const GradientImage& gradient = *Find::On<GradientImage>(half);
  app.Step();
  EXPECT_TRUE(gradient.GeneratedTexture().IsNull()) << "no message either";

  // A plain Item has no picture to replace, so the component turns itself off and reports it as an
  // uncaught error.
  QQuickItem* plain = app.Instantiate("Item { width: 8; height: 8; GradientImage {} }");
  EXPECT_FALSE(Find::On<GradientImage>(plain)->IsEnabled());
  EXPECT_THAT(app.TakeUncaught(), Contains(HasText("GradientImage requires an Image component to work")));
}

TEST_F(GradientImages, DevelopersCanWriteTheTextureOrTimeIt) {
  GradientImage& gradient = Make("width: 8; height: 5", "style: GradientImage.Horizontal", "'red', 'blue'");
  gradient.WriteTextureToDisk();
  const QImage written(QDir(app.Profile()).filePath("Assets/gradient_image_texture_Horizontal.png"));
  // The item is 8 x 5, but the file holds the texture, which the horizontal style makes one pixel
  // high. The style's name is also part of the file name.
  EXPECT_EQ(written.size(), QSize(8, 1));
  EXPECT_EQ(written.pixelColor(0, 0), QColor(Qt::red));
  gradient.ProfileTest();
  const QStringList lines = app.ConsoleLines(Console::Level::Log);
  // The time differs from run to run and other lines may be logged, so any line that ends in the
  // right shape will do.
  EXPECT_TRUE(std::ranges::any_of(lines, [](const QString& line) {
    return QRegularExpression("Elapsed: [0-9]+ ms$").match(line).hasMatch();
  })) << lines.join('\n').toStdString();
}

TEST_F(GradientImages, ABackdropOfBothAxes) {
  // Three keys, a half-transparent end and an uneven factor bring the features together in one
  // picture; the test itself compares no pixels.
  Make("width: 540; height: 360", "alphaChannel: true; gradientMixFactor: 0.45", "'#0d5c4a', '#f2b640', '#7a1f4d'",
       "'#06201c', Qt.rgba(0.1, 0.6, 0.9, 0.6)");
  app.Step();
  app.Screenshot("gradient-image");
}

}  // namespace
