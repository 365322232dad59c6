/*
 * Follows a picture from the test server's media folder through the cache into a texture, and on
 * to a sprite or an image on screen. Two download tests place a truncated file in the profile
 * before the app starts, so that the cache finds it and must choose between a second download and
 * a failure. The later tests cover what is done with a texture afterwards: its memory estimate, a
 * readable copy, saving as PNG, and the loader that switches items while it waits.
 */
#include <QDir>

#include "data/config/AppSettings.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/cache/ImageLoader.h"
#include "ui/cache/TextureExtensions.h"
#include "ui/cache/WaitForTextureDownload.h"
#include "ui/cache/ZorvoCache.h"

namespace {

using testing::Contains;
using testing::Not;

// The served body is 40 bytes that pass as the file this name promises but do not decode as a
// picture, so a retry could only bring the same bytes again.
constexpr auto kHashedText = "test/578c5c0ec0ac708893e741652213339bd161536f168af86c5424b85d12453005.png";

// Resolving a path that begins with a slash keeps the scheme, host and port of the terms page and
// replaces the rest.
QString MediaUrl(const QString& path) {
  return AppSettings::WebPageUrl("terms").resolved(QUrl("/media/" + path)).toString();
}

QByteArray Served(const QString& path) {
  QFile file(":/server/media/" + path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A cached copy of the picture that lost its second half.
QString CacheTruncatedTile(const QString& profile) {
  // The cache keeps a file under __cache by the path of its URL, so this one stands where
  // /media/test/tile.png is looked up.
  const QString path = QDir(profile).filePath("__cache/media/test/tile.png");
  EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Served("test/tile.png").left(100));
  return path;
}

TEST(DownloadTexture, RemovesACorruptPlainFileAndDecodesAFreshDownloadOnce) {
  const QTemporaryDir profile;
  const QString cached = CacheTruncatedTile(profile.path());
  Driver app({.profile = profile.path()});
  const Texture texture = app.Await(ZorvoCache::DownloadTextureAsync(MediaUrl("test/tile.png"), true, true));
  EXPECT_EQ(QSize(texture.Width(), texture.Height()), QSize(16, 8));
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("'tile.png' (100 bytes) might be a corrupt texture, removing it and trying again")));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Retry of corrupt texture 'tile.png' successful")));
  EXPECT_EQ(ZorvoCache::UsedBytes(), Served("test/tile.png").size()) << "the corrupt file's bytes no longer count";
}

TEST(DownloadTexture, FailsAtOnceWithoutARetryOrForAFileNamedByItsHash) {
  const QTemporaryDir profile;
  CacheTruncatedTile(profile.path());
  Driver app({.profile = profile.path()});
  const struct {
    QString url;
    bool allowRetry;
    QString message;
  } cases[] = {
      {MediaUrl("test/tile.png"), false,
       Format("could not create texture from '{0}' with 100 bytes", MediaUrl("test/tile.png"))},
      {MediaUrl(kHashedText), true, Format("could not create texture from '{0}' with 40 bytes", MediaUrl(kHashedText))},
  };
  for (const auto& [url, allowRetry, message] : cases) {
    const auto task = ZorvoCache::DownloadTextureAsync(url, true, allowRetry);
    // Waits for the end only and then reads the error from the task, so that the exception's own
    // fields can be checked.
    ASSERT_TRUE(app.WaitUntil([&] { return task.IsFinished(); }));
    const auto* corrupt = ErrorAs<ZorvoCache::CorruptTextureException>(task.Failure());
    ASSERT_TRUE(corrupt) << url.toStdString();
    EXPECT_EQ(corrupt->Message(), message);
    EXPECT_EQ(corrupt->URL(), url);
    // allowRetry doubles as the expected value because of how the two rows are chosen: the one
    // that allows a retry is also the one with a hash for a name.
    EXPECT_EQ(corrupt->HasHash(), allowRetry);
  }
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("might be a corrupt texture"))));
}

TEST(DownloadTexture, WaitsInARoutineForThePicture) {
  Driver app;
  WaitForTextureDownload wait(MediaUrl("test/tile.png"), false);
  EXPECT_TRUE(wait.KeepWaiting());
  ASSERT_TRUE(app.WaitUntil([&] { return !wait.KeepWaiting(); }));
  ASSERT_TRUE(wait.Success());
  EXPECT_TRUE(wait.Result().IsReadable());
  EXPECT_EQ(wait.Result().Pixels().pixelColor(0, 0), QColor(20, 120, 90));
}

TEST(TextureExtensions, MakesSpritesOfWholeTexturesAndEstimatesTheirMemory) {
  const Texture wide = Texture::FromImage(QImage(256, 128, QImage::Format_RGBA8888), "wide", false);
  const Sprite sprite = TextureExtensions::ToSprite(wide, 100);
  // 100 pixels make one unit, so 256 by 128 pixels become 2.56 by 1.28.
  EXPECT_EQ(sprite.Size(), QSizeF(2.56, 1.28));
  EXPECT_EQ(sprite.Pivot(), QPointF(0, 0));
  EXPECT_EQ(sprite.Url(), wide.Url());
  EXPECT_TRUE(TextureExtensions::ToSprite({}, 100).IsNull());

  const Texture square = Texture::FromImage(QImage(256, 256, QImage::Format_RGBA8888), "square", true);
  EXPECT_EQ(TextureExtensions::GetEstimatedMemoryUseBytes(square, false), 262'144);
  // Four bytes a pixel: 256 * 256 * 4 is 262,144, and the copy kept for reading doubles it to
  // 524,288. The wide texture was made unreadable, so it stays at 256 * 128 * 4, or 131,072,
  // though the flag is set.
  EXPECT_EQ(TextureExtensions::GetEstimatedMemoryUseBytes(square, true), 524'288);
  EXPECT_EQ(TextureExtensions::GetEstimatedMemoryUseMegaBytes(square, false), 0.25F);
  EXPECT_EQ(TextureExtensions::GetEstimatedMemoryUseBytes(wide, true), 131'072) << "no second copy to read";
  EXPECT_EQ(TextureExtensions::GetEstimatedMemoryUseBytes({}, true), 0);
}

TEST(TextureExtensions, CopiesAnUnreadableTextureIntoOneThatCanBeReadAndSaved) {
  QImage picture(4, 2, QImage::Format_ARGB32);
  picture.fill(QColor(10, 200, 30));
  const Texture hidden = Texture::FromImage(picture, "hidden", false);
  EXPECT_THAT([&] { hidden.Pixels(); }, Fails<InvalidOperationError>("cannot be read"));
  const Texture copy = TextureExtensions::CreateReadableCopy(hidden);
  EXPECT_EQ(copy.Name(), "hidden (readable)");
  EXPECT_EQ(copy.Pixels().pixelColor(3, 1), QColor(10, 200, 30));

  const QTemporaryDir scratch;
  TextureExtensions::SaveToDiskPNG(hidden, scratch.filePath("hidden.png"));
  EXPECT_EQ(QImage(scratch.filePath("hidden.png")).pixelColor(0, 0), QColor(10, 200, 30));
  EXPECT_THAT([&] { TextureExtensions::SaveToDiskPNG({}, scratch.filePath("x.png")); }, Fails<ArgumentNullError>());
}

TEST(ImageLoader, ShowsTheLoadingItemsUntilThePictureIsThereAndThenThePicture) {
  Driver app({.draws = true});
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(R"(Rectangle {
    width: 540; height: 960; color: Theme.paper
    Image { id: picture; objectName: "Picture"; x: 110; y: 380; width: 320; height: 160; smooth: false }
    Text { id: waiting; objectName: "Waiting"; text: "Loading"; visible: false }
    Text { id: done; objectName: "Done"; text: "Loaded"; visible: false; y: 40 }
    ImageLoader { targetImage: picture; activeWhenLoading: [waiting]; activeWhenLoaded: [done] }
  })");
  auto* loader = Find::On<ImageLoader>(root);
  auto* const waiting = root->findChild<QQuickItem*>("Waiting");
  auto* const done = root->findChild<QQuickItem*>("Done");
  auto* const picture = root->findChild<QQuickItem*>("Picture");
  ASSERT_TRUE(loader);
  int loaded = 0;
  QObject::connect(loader, &ImageLoader::onImageLoaded, [&loaded] { ++loaded; });
  const Task<> load = loader->LoadImageAsync(MediaUrl("test/tile.png"));
  EXPECT_TRUE(waiting->isVisible());
  EXPECT_FALSE(done->isVisible());
  app.Await(load);
  // Status 1 is Image.Ready. The item may still be loading its source when the task is done, so
  // this is waited for separately.
  ASSERT_TRUE(app.WaitUntil([picture] { return picture->property("status").toInt() == 1; }));
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(waiting->isVisible());
  EXPECT_TRUE(done->isVisible());
  EXPECT_EQ(picture->property("sourceSize").toSize(), QSize(16, 8));
  const QImage screen = app.Screenshot("image-loader");
  const double scale = screen.width() / 540.0;
  // The 16 by 8 picture fills 320 by 160 units from (110, 380), so each of its pixels is a square
  // of 20 units, and (115, 385) lies five units inside the first. With smooth off no neighbouring
  // colour blends in.
  EXPECT_EQ(screen.pixelColor(qRound(115 * scale), qRound(385 * scale)), QColor(20, 120, 90))
      << "the picture's top-left pixel is drawn there";

  // A picture was shown just before, so the null sprite below also proves that a failed load gives
  // up the earlier one.
  const Task<> tooSmall = loader->LoadImageAsync(MediaUrl("test/dot.png"));
  ASSERT_TRUE(app.WaitUntil([&] { return tooSmall.IsFinished(); }));
  EXPECT_EQ(MessageOf(tooSmall.Failure()), "invalid texture size");
  EXPECT_TRUE(loader->LoadedSprite().IsNull());
  EXPECT_TRUE(waiting->isVisible()) << "a failed load leaves the loading items";

  // Nobody waits for this load, so its failure is looked for on the console.
  loader->LoadImageFireAndForget("");
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("LoadImageFireAndForget: failed to load image from : url cannot be null or empty")));
}

}  // namespace
