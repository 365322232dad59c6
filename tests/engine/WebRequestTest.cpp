/*
 * Sends web requests to the server that Driver provides and checks the result, the code, the error
 * text and what the download handler was given. Media builds the address of a served file, and
 * Served reads the same file from the resources as the expected body. Recorder stands in for a
 * handler, keeping each chunk so that sizes and contents can be compared. The cases run from a
 * full success through refusals, missing files, a stall and a device offline to the helpers built
 * on top of requests.
 */
#include <QTcpServer>

#include "data/config/AppSettings.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/NetworkGate.h"
#include "engine/net/WebRequest.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/cache/WebRequestExtensions.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Le;

/// Notes what it is given, and can refuse it.
class Recorder final : public DownloadHandler {
 public:
  explicit Recorder(qsizetype bufferSize, bool refuses = false) : DownloadHandler(bufferSize), _refuses(refuses) {}

  // Data is noted before it is refused, so a refusing recorder still holds the chunk it turned
  // down. Returning false is what ends the request with a processing error.
  bool ReceiveData(const char* data, qsizetype length) override {
    chunks.push_back(length);
    body.append(data, length);
    return !_refuses;
  }
  void CompleteContent() override { isComplete = true; }

  std::vector<qsizetype> chunks;
  QByteArray body;
  bool isComplete = false;

 private:
  bool _refuses;
};

QUrl Media(const QString& path) {
  // The path begins with a slash, so it replaces the page's whole path and keeps its scheme, host
  // and port.
  return AppSettings::WebPageUrl("terms").resolved(QUrl("/media/" + path));
}

// Gives an empty array when the resource cannot be opened.
QByteArray Served(const QString& path) {
  QFile file(":/server/media/" + path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WebRequest, HandsTheBodyOverInChunksOfItsBufferAndThenCompletesIt) {
  Driver app;
  WebRequest request = WebRequest::Get(Media("test/tile.png"));
  const auto recorder = std::make_shared<Recorder>(64);
  request.SetDownloadHandler(recorder);
  app.Await(request.SendAsync());
  EXPECT_EQ(request.GetResult(), WebRequest::Result::Success);
  EXPECT_EQ(request.ResponseCode(), 200);
  EXPECT_TRUE(request.Error().isEmpty());
  EXPECT_EQ(recorder->body, Served("test/tile.png"));
  EXPECT_THAT(recorder->chunks, Each(Le(64)));
  EXPECT_TRUE(recorder->isComplete);
  // The second call throws on the spot, before there is a task to await.
  EXPECT_THAT([&] { request.SendAsync(); }, Fails<InvalidOperationError>("only once"));
}

TEST(WebRequest, FailsAsTheServerAnsweredAsItsHandlerRefusedOrAsNoAnswerCame) {
  Driver app;
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QUrl nobody(QString("http://127.0.0.1:%1/x.png").arg(closed.serverPort()));
  // Listening first gets a free port from the system, and closing it leaves an address where
  // nobody answers.
  closed.close();
  const struct {
    QUrl url;
    bool refuses;
    WebRequest::Result result;
    int code;
    const char* error;
  } cases[] = {
      {Media("test/none.png"), false, WebRequest::Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
      {Media("test/tile.png"), true, WebRequest::Result::DataProcessingError, 200, "could not take the data"},
      {nobody, false, WebRequest::Result::ConnectionError, 0, "refused"},
  };
  for (const auto& [url, refuses, result, code, error] : cases) {
    WebRequest request = WebRequest::Get(url);
    const auto recorder = std::make_shared<Recorder>(16, refuses);
    request.SetDownloadHandler(recorder);
    app.Await(request.SendAsync());
    EXPECT_EQ(request.GetResult(), result) << url.toString().toStdString();
    EXPECT_EQ(request.ResponseCode(), code) << url.toString().toStdString();
    EXPECT_THAT(request.Error(), HasText(error)) << url.toString().toStdString();
    EXPECT_FALSE(recorder->isComplete) << url.toString().toStdString();
    if (!refuses) EXPECT_TRUE(recorder->body.isEmpty()) << "an error page is no body of the file";
  }
}

TEST(WebRequest, AStalledTransferTimesOutAndTheNextOneWorks) {
  Driver app({.serverSettings = {{"media", {{"faults", {{"test/tile.png", "stall"}}}}}}});
  WebRequest stalled = WebRequest::Get(Media("test/tile.png"));
  stalled.SetTimeoutSeconds(0.3);
  const auto partial = std::make_shared<Recorder>(1024);
  stalled.SetDownloadHandler(partial);
  app.Await(stalled.SendAsync());
  EXPECT_EQ(stalled.GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(stalled.Error(), "Request timeout");
  // The stalling server sends half of the file and then nothing. What came before the timeout has
  // reached the handler, but CompleteContent is not called, so a handler can tell a part from the
  // whole.
  EXPECT_EQ(partial->body, Served("test/tile.png").left(Served("test/tile.png").size() / 2));
  EXPECT_FALSE(partial->isComplete);

  WebRequest next = WebRequest::Get(Media("test/notes.txt"));
  app.Await(next.SendAsync());
  EXPECT_EQ(next.GetResult(), WebRequest::Result::Success);
}

TEST(WebRequest, WhileTheDeviceIsOfflineFailsInALaterFrameWithoutTrying) {
  Driver app;
  NetworkGate::SetIsOnline([] { return false; });
  WebRequest request = WebRequest::Get(Media("test/tile.png"));
  const auto recorder = std::make_shared<Recorder>(1024);
  request.SetDownloadHandler(recorder);
  const Task<> sent = request.SendAsync();
  // Even a failure known at once is left for the next frame, so a caller finds the task unfinished
  // when SendAsync returns. The empty chunk list and the code 0 show that nothing was received.
  EXPECT_FALSE(sent.IsFinished());
  app.Step();
  EXPECT_TRUE(sent.IsFinished());
  EXPECT_EQ(request.GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_THAT(recorder->chunks, IsEmpty());
}

TEST(WebRequestExtensions, SucceedsOnlyForACleanSuccessAndOtherwiseFailsWithTheReason) {
  Driver app;
  // No request gives false rather than an error. A request that fails throws instead, with its own
  // error text after the prefix, so false never stands for a failed download.
  EXPECT_FALSE(app.Await(WebRequestExtensions::SendWebRequestAsync(nullptr)));
  WebRequest found = WebRequest::Get(Media("test/notes.txt"));
  EXPECT_TRUE(app.Await(WebRequestExtensions::SendWebRequestAsync(&found)));
  WebRequest missing = WebRequest::Get(Media("test/none.txt"));
  EXPECT_THAT([&] { app.Await(WebRequestExtensions::SendWebRequestAsync(&missing)); },
              Fails<Error>("download failed: HTTP/1.1 404 Not Found"));
}

TEST(DownloadHandlerFile, WritesTheBodyIntoAFileInAFolderItMakes) {
  Driver app;
  const QTemporaryDir scratch;
  WebRequest request = WebRequest::Get(Media("test/notes.txt"));
  // Neither a nor b exists yet, and the buffer of 8 bytes makes the handler put the file together
  // from many small writes.
  request.SetDownloadHandler(std::make_shared<DownloadHandlerFile>(scratch.filePath("a/b/notes.txt"), 8));
  app.Await(request.SendAsync());
  QFile written(scratch.filePath("a/b/notes.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), Served("test/notes.txt"));
}

}  // namespace
