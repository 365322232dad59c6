#include <QDir>
#include <QTemporaryDir>

#include "data/config/AppSettings.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/cache/ZorvoCache.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kHashedPng = "test/afc7fa2e12696376233ed44cfeb72ab2599fdbca325e56f1492be5e4451e8e02.png";

/// A debug build, whose verbose lines the tests read.
Driver::Options Debug(Driver::Options options = {}) {
  options.build.isDebug = true;
  return options;
}

QString MediaUrl(const QString& path, const QString& query = {}) {
  QUrl url = AppSettings::WebPageUrl("terms").resolved(QUrl("/media/" + path));
  if (!query.isEmpty()) url.setQuery(query);
  return url.toString();
}

QByteArray Served(const QString& path) {
  QFile file(":/server/media/" + path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList LinesWith(const Driver& app, const QString& part) {
  return app.ConsoleLines().filter(part);
}

TEST(ZorvoCache, DownloadsAFileOnceForAllWhoAskAndNotAgainAfterARestart) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app(Debug({.profile = profile.path()}));
    // Another host and a query name the same file, and share its transfer.
    const Task<QFileInfo> first = ZorvoCache::DownloadAsync(MediaUrl("test/tile.png"));
    const Task<QFileInfo> second = ZorvoCache::DownloadAsync(MediaUrl("test/tile.png"));
    const Task<QFileInfo> third =
        ZorvoCache::DownloadAsync(MediaUrl("test/tile.png", "v=2").replace("127.0.0.1", "localhost"));
    const QFileInfo file = app.Await(first);
    EXPECT_EQ(app.Await(second).absoluteFilePath(), file.absoluteFilePath());
    EXPECT_EQ(app.Await(third).absoluteFilePath(), file.absoluteFilePath());
    EXPECT_EQ(file.absoluteFilePath(), QDir(profile.path()).filePath("__cache/media/test/tile.png"));
    EXPECT_EQ(Read(file.absoluteFilePath()), Served("test/tile.png"));
    EXPECT_THAT(LinesWith(app, "ZorvoCache: downloading tile.png"), testing::SizeIs(1));
    EXPECT_THAT(LinesWith(app, "ZorvoCache: already downloading"), testing::SizeIs(2));
    EXPECT_EQ(ZorvoCache::UsedBytes(), Served("test/tile.png").size());
  }));

  Driver app(Debug({.profile = profile.path()}));
  const QFileInfo file = app.Await(ZorvoCache::DownloadAsync(MediaUrl("test/tile.png")));
  EXPECT_EQ(Read(file.absoluteFilePath()), Served("test/tile.png"));
  EXPECT_THAT(LinesWith(app, "downloading"), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("tile.png found in cache, 241 bytes")));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("initialized, 241 bytes used, no maximum size set")));
}

TEST(ZorvoCache, DecodesACachedPictureIntoATexture) {
  Driver app;
  const Texture texture = app.Await(ZorvoCache::DownloadTextureAsync(MediaUrl("test/tile.png"), true, true));
  EXPECT_EQ(texture.Width(), 16);
  EXPECT_EQ(texture.Height(), 8);
  EXPECT_FALSE(texture.IsReadable());
  EXPECT_EQ(texture.Name(), "tile.png");
}

TEST(ZorvoCache, VerifiesAFileNamedByItsHashAndFetchesATamperedOneAnew) {
  const QTemporaryDir profile;
  const QString cached = QDir(profile.path()).filePath(QString("__cache/media/") + kHashedPng);
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app(Debug({.profile = profile.path()}));
    EXPECT_EQ(Read(app.Await(ZorvoCache::DownloadAsync(MediaUrl(kHashedPng))).absoluteFilePath()), Served(kHashedPng));
  }));
  QByteArray tampered = Served(kHashedPng);
  tampered[20] = static_cast<char>(tampered[20] ^ 0x01);
  QFile file(cached);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(tampered) == tampered.size());
  file.close();

  Driver app(Debug({.profile = profile.path()}));
  EXPECT_EQ(Read(app.Await(ZorvoCache::DownloadAsync(MediaUrl(kHashedPng))).absoluteFilePath()), Served(kHashedPng));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("failed hash verification!")));
  EXPECT_EQ(ZorvoCache::UsedBytes(), Served(kHashedPng).size()) << "the tampered file no longer counts";
}

}  // namespace
