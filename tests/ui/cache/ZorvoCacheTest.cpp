/*
 * Runs the download cache against the test server and checks both the files in its folder and the
 * byte count it keeps of them. A request maps a URL to a path below __cache, takes the file there
 * if it passes the check of its name's hash, and otherwise fetches it in one transfer shared by
 * those who ask meanwhile. The cache is used through static calls, so tests of a restart do their
 * first run in another process and hand on the profile folder. The trimming test moves the clock
 * with Advance to set the order of use.
 */
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "data/config/AppSettings.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"
#include "ui/cache/ZorvoCache.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The 64 hex digits of the name are the SHA-256 the content must have, which is what lets the
// cache check the file.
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

// A failed ASSERT here leaves this function but not the test that called it, which goes on without
// the file.
void Write(const QString& path, const QByteArray& content) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

/// Every file below `folder`, by its path relative to it.
QStringList FilesBelow(const QString& folder) {
  QStringList files;
  // Hidden files are asked for too, so that a leftover under a name with a leading dot does not go
  // unseen.
  for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
    files << QDir(folder).relativeFilePath(entries.next());
  }
  files.sort();
  return files;
}

template <class T>
std::exception_ptr FailureOf(Driver& app, const Task<T>& task) {
  EXPECT_TRUE(app.WaitUntil([&] { return task.IsFinished(); }));
  return task.Failure();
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
  // Flipping one bit keeps the length, so only the hash can show the change.
  tampered[20] = static_cast<char>(tampered[20] ^ 0x01);
  QFile file(cached);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(tampered) == tampered.size());
  file.close();

  Driver app(Debug({.profile = profile.path()}));
  EXPECT_EQ(Read(app.Await(ZorvoCache::DownloadAsync(MediaUrl(kHashedPng))).absoluteFilePath()), Served(kHashedPng));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("failed hash verification!")));
  EXPECT_EQ(ZorvoCache::UsedBytes(), Served(kHashedPng).size()) << "the tampered file no longer counts";
}

TEST(ZorvoCache, AFileVerifiedInOneFolderVouchesForNoNamesakeInAnother) {
  Driver app;
  app.Await(ZorvoCache::DownloadAsync(MediaUrl(kHashedPng)));
  // The same name in another folder, with other content, was never verified.
  const QString namesake = QString(kHashedPng).replace("test/", "elsewhere/");
  // Stands exactly where the cache would keep this URL. The server has no such file, so the 404
  // shows that the planted one was rejected and a download tried, and afterwards it must be gone.
  const QString planted = ZorvoCache::GetCacheDirPath() + "/media/" + namesake;
  Write(planted, "planted");
  const auto other = ZorvoCache::DownloadAsync(MediaUrl(namesake));
  EXPECT_EQ(MessageOf(FailureOf(app, other)), "download failed: HTTP/1.1 404 Not Found");
  EXPECT_FALSE(QFileInfo::exists(planted));
}

TEST(ZorvoCache, InitialisationCountsTheFilesAndClearsLeftoverTemporaryFilesAndEmptyFolders) {
  const QTemporaryDir profile;
  const QString root = QDir(profile.path()).filePath("__cache");
  Write(root + "/kept/fifty.bin", QByteArray(50, 'x'));
  Write(root + "/kept/half.png.temp", QByteArray(500, 'x'));
  // The suffix is matched in upper case too. Each leftover is 500 bytes, more than the limit set
  // below, so counting either would show at once.
  Write(root + "/half.PNG.TEMP", QByteArray(500, 'x'));
  ASSERT_TRUE(QDir().mkpath(root + "/empty/emptier/emptiest"));

  Driver app(Debug({.profile = profile.path()}));
  ZorvoCache::SetMaximumSizeBytes(200);
  ASSERT_TRUE(app.WaitUntil(ZorvoCache::IsReady));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("ZorvoCache: initialized, 25.00% used, 150 bytes free")));
  // The three are empty, emptier and emptiest, nested in each other, so a parent becomes empty
  // only once its child is gone. The folder "kept" stays because of its file.
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("deleted 3 unused directories in cache")));
  EXPECT_EQ(ZorvoCache::UsedBytes(), 50);
  EXPECT_THAT(FilesBelow(root), ElementsAre("kept/fifty.bin"));
  EXPECT_FALSE(QDir(root + "/empty").exists());
}

TEST(ZorvoCache, ALimitOfZeroOrLessIsNoLimitAndOnlyAChangeStartsATrim) {
  Driver app(Debug());
  const struct {
    qint64 set;
    qint64 stored;
    bool logs;
  } cases[] = {{-5, -1, false}, {-1, -1, false}, {0, 0, true}, {0, 0, false}, {1000, 1000, true}, {-7, -1, true}};
  // Each row starts from the limit the row before left. The first two log nothing because the
  // limit is -1 from the start and both -5 and -1 are stored as -1. 0 means no limit as well but
  // is stored as it is, so going from -1 to 0 counts as a change.
  for (const auto& [set, stored, logs] : cases) {
    app.ClearConsole();
    ZorvoCache::SetMaximumSizeBytes(set);
    EXPECT_EQ(ZorvoCache::MaximumSizeBytes(), stored) << set;
    EXPECT_EQ(!LinesWith(app, "maximum cache size set").isEmpty(), logs) << set;
    if (stored <= 0) EXPECT_EQ(ZorvoCache::FreeBytes(), std::numeric_limits<qint64>::max()) << set;
  }
}

TEST(ZorvoCache, TrimmingRemovesTheLeastRecentlyUsedFilesUntilThereIsRoom) {
  Driver app(Debug());
  const QString tile = MediaUrl("test/tile.png");
  const QString notes = MediaUrl("test/notes.txt");
  const QString hashed = MediaUrl(kHashedPng);
  // The tile is asked for twice, and its second request, a cache hit, makes it the latest used
  // although it was downloaded first. The requests fall at 0, 60, 120 and 180 seconds, and the
  // clock stands at 240 afterwards.
  for (const QString& url : {tile, notes, hashed, tile}) {
    app.Await(ZorvoCache::DownloadAsync(url));
    app.Advance(60);
  }
  const QString root = ZorvoCache::GetCacheDirPath() + "/media/";
  const qint64 all = ZorvoCache::UsedBytes();
  ASSERT_EQ(all, 241 + 44 + 168);

  // Full to the byte: the file used longest ago goes, and then there is room.
  ZorvoCache::SetMaximumSizeBytes(all);
  // A cache exactly at its limit is trimmed, since 453 bytes are not below 453. Without the 44 of
  // the notes 409 remain, and trimming stops.
  ASSERT_TRUE(app.WaitUntil([&] { return ZorvoCache::UsedBytes() < all; }));
  EXPECT_THAT(FilesBelow(root), ElementsAre(QString(kHashedPng).mid(5).prepend("test/"), "test/tile.png"));
  // The notes were used at 60 seconds and it is now 240, which makes 3.00 minutes.
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("erasing 'notes.txt', last used 3.00 minutes ago")));

  ZorvoCache::SetMaximumSizeBytes(241);
  // The hashed file goes first and leaves 241, which again equals the limit, so the tile goes as
  // well.
  ASSERT_TRUE(app.WaitUntil([&] { return ZorvoCache::UsedBytes() == 0; }));
  EXPECT_THAT(FilesBelow(root), IsEmpty()) << "the last file filled the cache, and so went too";

  // A trim after a download never takes the file just downloaded, whose use is the latest.
  ZorvoCache::SetMaximumSizeBytes(300);
  app.Await(ZorvoCache::DownloadAsync(hashed));
  app.Advance(60);
  // 168 + 241 is 409, over the limit of 300, so the older hashed file makes room and 241 remain.
  EXPECT_TRUE(QFileInfo::exists(app.Await(ZorvoCache::DownloadAsync(tile)).absoluteFilePath()));
  EXPECT_THAT(FilesBelow(root), ElementsAre("test/tile.png"));
  EXPECT_EQ(ZorvoCache::UsedBytes(), 241);
}

TEST(ZorvoCache, RefusesHostileAddressesAndWritesNothingOutsideItsFolder) {
  const QTemporaryDir outside;
  // The profile is one level below the watched folder, so a file that climbed just out of the
  // profile would turn up in the listing at the end.
  const QString profile = QDir(outside.path()).filePath("profile");
  Driver app({.profile = profile});
  const QString server = MediaUrl("").chopped(QString("/media/").size());
  // The rows cover dot segments in plain, encoded and twice encoded form, slashes and backslashes
  // hidden in a segment, other schemes, and addresses with no usable file name. A name ending in
  // .TEMP is refused as well, since the cache uses that suffix for unfinished transfers and
  // deletes such files when it starts.
  const QString hostile[] = {
      server + "/media/test/../../../escaped.png",
      server + "/media/%2e%2e/%2e%2e/%2E%2E/escaped.png",
      server + "/media/..%2f..%2f..%2fescaped.png",
      server + "/media/..%5c..%5c..%5cescaped.png",
      server + R"(/media/a\..\..\..\escaped.png)",
      server + "/C:/escaped.png",
      server + "/media/a%00/escaped.png",
      server + "/media/%252e%252e/..%2F/escaped.png",
      "file://" + outside.path() + "/escaped.png",
      "ftp://127.0.0.1/escaped.png",
      "javascript:alert(1)//escaped.png",
      "/relative/escaped.png",
      server + "/media/",
      server,
      server + "/media/.png",
      server + "/media/test/tile.png.TEMP",
  };
  for (const QString& url : hostile) {
    const auto failure = FailureOf(app, ZorvoCache::DownloadAsync(url));
    EXPECT_TRUE(ErrorAs<ArgumentError>(failure) || ErrorAs<FormatError>(failure)) << url.toStdString();
  }
  EXPECT_EQ(MessageOf(FailureOf(app, ZorvoCache::DownloadAsync(server + "/media/"))),
            "filename without extension is null or empty");
  // A path with extra slashes stays inside, as any other does.
  app.Await(ZorvoCache::DownloadAsync(server + "//media///test/tile.png"));
  EXPECT_THAT(FilesBelow(outside.path()).filter("escaped"), IsEmpty());
  EXPECT_TRUE(QFileInfo::exists(ZorvoCache::GetCacheDirPath() + "/media/test/tile.png"));
}

TEST(ZorvoCache, AFailedDownloadIsReportedToEveryoneWhoAskedAndTheNextRequestTriesAgain) {
  Driver app({.serverSettings = {{"media", {{"faults", {{"test/tile.png", "missing"}, {kHashedPng, "corrupt"}}}}}}});
  const auto first = ZorvoCache::DownloadAsync(MediaUrl("test/tile.png"));
  // Asked before the first request has ended, so both must hear of the same failure.
  const auto second = ZorvoCache::DownloadAsync(MediaUrl("test/tile.png"));
  EXPECT_EQ(MessageOf(FailureOf(app, first)), "download failed: HTTP/1.1 404 Not Found");
  EXPECT_EQ(MessageOf(FailureOf(app, second)), "download failed: HTTP/1.1 404 Not Found");

  // A body that does not match its name is reported, and nothing of it stays.
  EXPECT_THAT(MessageOf(FailureOf(app, ZorvoCache::DownloadAsync(MediaUrl(kHashedPng)))).toStdString(),
              testing::MatchesRegex(".*download failed: on-disk hash of [0-9A-F]{64} does not match expected hash "
                                    "of AFC7FA2E12696376233ED44CFEB72AB2599FDBCA325E56F1492BE5E4451E8E02"));
  EXPECT_THAT(FilesBelow(ZorvoCache::GetCacheDirPath()), IsEmpty());
  EXPECT_EQ(ZorvoCache::UsedBytes(), 0);

  TheDevice().SetOnline(false);
  EXPECT_EQ(MessageOf(FailureOf(app, ZorvoCache::DownloadAsync(MediaUrl("test/notes.txt")))),
            "download failed: Cannot connect to destination host");
  TheDevice().SetOnline(true);
  // The same URL just failed offline, so a failure must not be kept as the answer for later
  // requests.
  EXPECT_TRUE(app.Await(ZorvoCache::DownloadAsync(MediaUrl("test/notes.txt"))).exists());
}

TEST(ZorvoCache, ADownloadKilledHalfwayLeavesNothingThatIsLaterServed) {
  const QTemporaryDir profile;
  const QString temp = QDir(profile.path()).filePath("__cache/media/test/tile.png.temp");
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path(), .serverSettings = {{"media", {{"faults", {{"test/tile.png", "stall"}}}}}}});
    const auto download = ZorvoCache::DownloadAsync(MediaUrl("test/tile.png"));
    // Real time, since the clock waits for the transfer.
    for (QDeadlineTimer deadline(10'000); !QFileInfo::exists(temp) && !deadline.hasExpired();) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(QFileInfo::exists(temp));
    EXPECT_FALSE(download.IsFinished());
    // Ends the process with the transfer still open, so that the temporary file stays behind for
    // the next run to deal with.
    DieAsIfKilled();
  }));
  ASSERT_TRUE(QFileInfo::exists(temp));

  Driver app({.profile = profile.path(), .serverSettings = {{"media", {{"faults", Json::object()}}}}});
  const QFileInfo file = app.Await(ZorvoCache::DownloadAsync(MediaUrl("test/tile.png")));
  // The whole content shows that the remains of the first run were not taken for the finished
  // file.
  EXPECT_EQ(Read(file.absoluteFilePath()), Served("test/tile.png"));
  EXPECT_FALSE(QFileInfo::exists(temp));
  EXPECT_EQ(ZorvoCache::UsedBytes(), Served("test/tile.png").size());
}

TEST(ZorvoCache, ARetryAfterAFailedStartIsRefusedAtOnceRatherThanLeftWaiting) {
  // Before the engine plays, the one attempt fails; later callers hear of that failure too.
  EXPECT_THAT([] { ZorvoCache::InitializeIfNeededAsync().Result(); }, Fails<CancelledError>("not playing"));
  // The failure is remembered: asking again starts no second attempt but is cancelled at once, and
  // a download, which needs the cache ready first, is cancelled in the same way.
  EXPECT_TRUE(ZorvoCache::InitializeIfNeededAsync().IsCancelled());
  EXPECT_TRUE(ZorvoCache::DownloadAsync("https://example.com/a.png").IsCancelled());
}

}  // namespace
