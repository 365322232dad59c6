/*
 * Fetches media files from a running server and compares status, content type and content with the
 * copies built into the test's resources. Further tests ask for paths that must not be served, and
 * for faults that the settings assign to single files.
 */
#include <gmock/gmock.h>

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

// Reads the expected content from the Qt resources, and gives an empty string when the file cannot
// be opened.
QString Built(const QString& path) {
  QFile file(":/server/media/" + path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The body's bytes as they came, which a page's text does not keep.
QByteArray BodyOf(const ServerHarness& server, const QString& path) {
  QNetworkAccessManager network;
  QNetworkReply* reply = network.get(QNetworkRequest(server.Url().resolved(QUrl(path))));
  // The request runs on this thread's event loop, so it makes progress once the loop does. The
  // signal is connected first and ends the wait on success and on error alike.
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const QByteArray body = reply->readAll();
  reply->deleteLater();
  return body;
}

TEST(MediaFiles, ServeTheirFilesWithTheContentTypeOfTheirExtension) {
  ServerHarness server;
  // The query in the last path takes no part in finding the file or its type.
  const std::pair<const char*, const char*> files[] = {
      {"/media/test/notes.txt", "text/plain; charset=utf-8"},
      {"/media/test/tile.png", "image/png"},
      {"/media/test/afc7fa2e12696376233ed44cfeb72ab2599fdbca325e56f1492be5e4451e8e02.png?v=3", "image/png"},
  };
  for (const auto& [path, type] : files) {
    const auto page = server.Get(path);
    EXPECT_EQ(page.status, 200) << path;
    EXPECT_EQ(page.contentType, type) << path;
  }
  EXPECT_EQ(server.Get("/media/test/notes.txt").text, Built("test/notes.txt"));
}

TEST(MediaFiles, AnswerNotFoundForAMissingFileOrAPathThatLeavesTheirFolder) {
  ServerHarness server;
  // The climbing paths spell the same step in several ways: plain dots, `%2e` for a dot, `%2F` and
  // `%5C` for the two slashes, and a zero byte in front. A folder is not found either.
  for (const char* path : {"/media/test/none.png", "/media/test", "/media/", "/media/../settings.json",
                           "/media/%2e%2e/settings.json", "/media/test/..%2F..%2Fsettings.json",
                           "/media/test/..%5C..%5Csettings.json", "/media/%00/../../settings.json"}) {
    const auto page = server.Get(path);
    EXPECT_EQ(page.status, 404) << path;
    // Looks for a key of the settings in the body, as the status alone would not show that their
    // text came along.
    EXPECT_THAT(page.text.toStdString(), Not(HasSubstr("requestSigningConstant"))) << path;
  }
}

TEST(MediaFiles, AnswerTheFaultsThatTheSettingsAskForEachFile) {
  // Faults are keyed by the path below `/media/`, and files without an entry are untouched.
  ServerHarness server({},
                       Json{{"media", {{"faults", {{"test/notes.txt", "corrupt"}, {"test/tile.png", "missing"}}}}}});
  const auto corrupt = server.Get("/media/test/notes.txt");
  EXPECT_EQ(corrupt.status, 200);
  const QByteArray changed = BodyOf(server, "/media/test/notes.txt");
  // A corrupt file keeps its status and length, so a client can tell the damage by the content
  // alone.
  EXPECT_EQ(changed.size(), Built("test/notes.txt").toUtf8().size());
  EXPECT_NE(changed, Built("test/notes.txt").toUtf8());
  EXPECT_EQ(server.Get("/media/test/tile.png").status, 404);
  EXPECT_EQ(server.Get("/media/test/dot.png").status, 200) << "other files are served as ever";
}

}  // namespace
