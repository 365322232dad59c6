/*
 * Checks the simulated device beneath the app: the state it keeps in the profile between runs,
 * identifier answers that come late and on another thread, and network requests. While the device
 * is online these reach a real socket, here a small server on the loopback address; while it is
 * offline they fail without leaving the app. Delays and failures are set through the device's
 * knobs before the request is made.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include <thread>

#include "local/device/DeviceFiles.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

TEST(SimulatedDevice, KeepsItsStateAcrossRuns) {
  const QTemporaryDir profile;
  QString advertisingId;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartOnDevice(app);
    TheDevice().SetOnline(false);
    Install(Apps::kMahjong, {{"key", "kept"}});
    TheDevice().OwnStore().Write("own", "also kept");
    // The identifier is made once and then kept, so two calls in a row have to agree.
    EXPECT_EQ(TheDevice().AppSetId(), TheDevice().AppSetId());
    // The other process cannot hand a value back in memory, so the identifier travels in a file of
    // the shared profile directory.
    DeviceFiles::Write(profile.filePath("advertising-id.json"), {{"id", TheDevice().AdvertisingId()}});
  }));
  Driver app({.profile = profile.path()});
  StartOnDevice(app);
  EXPECT_FALSE(TheDevice().IsOnline());
  EXPECT_EQ(TheDevice().Sister(Apps::kMahjong)->Store().Value("key"), "kept");
  EXPECT_EQ(TheDevice().OwnStore().Value("own"), "also kept");
  EXPECT_EQ(TheDevice().AdvertisingId(),
            DeviceFiles::Read(profile.filePath("advertising-id.json"))["id"].get<QString>());
}

TEST(SimulatedDevice, AnswersForIdentifiersComeLaterFromItsOwnThread) {
  Driver app;
  StartOnDevice(app);
  std::optional<QString> answer;
  std::thread::id answeredOn;
  // With a delay of 2 seconds there is no answer at 1.9 and there is one at 2.1.
  TheDevice().knobs.appSetId.seconds = 2;
  AndroidSide::Get().RequestAppSetId([&](std::optional<QString> id, QString) {
    answeredOn = std::this_thread::get_id();
    answer = id;
  });
  app.Advance(1.9);
  EXPECT_EQ(answer, std::nullopt);
  app.Advance(0.2);
  EXPECT_EQ(answer, TheDevice().AppSetId());
  // Whoever passes a callback cannot count on being called on the main thread.
  EXPECT_NE(answeredOn, std::this_thread::get_id());

  // Assigning the whole knob also puts the delay back to its default, so two frames are enough for
  // the failure to arrive.
  TheDevice().knobs.appSetId = {.fails = true};
  QString error;
  AndroidSide::Get().RequestAppSetId([&](std::optional<QString> id, QString why) {
    EXPECT_EQ(id, std::nullopt);
    error = why;
  });
  EXPECT_TRUE(error.isEmpty());
  app.Step(2);
  EXPECT_EQ(error, "the simulated system could not supply the identifier");
}

/// Answers each request with the status line it was made with.
class Server {
 public:
  explicit Server(QByteArray status) : _status(std::move(status)) {
    // No port is given, so the system picks a free one and Url reads it back. Several servers can
    // run side by side.
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = _server.nextPendingConnection();
      // Answers as soon as bytes arrive and never looks at them, so the path asked for makes no
      // difference. The empty body and the closed connection tell the client that the answer is
      // complete.
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        ++requests;
        socket->write("HTTP/1.1 " + _status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
      });
    });
  }

  QUrl Url() const { return {Format("http://127.0.0.1:{0}/check", _server.serverPort())}; }

  int requests = 0;

 private:
  QByteArray _status;
  QTcpServer _server;
};

TEST(LocalNetwork, RequestsThePageWhileOnline) {
  Driver app;
  StartOnDevice(app);
  using enum Network::Response::Result;
  Server good("204 No Content");
  const Network::Response found = app.Await(Network::Get().GetAsync(good.Url()));
  EXPECT_EQ(found.status, 204);
  EXPECT_EQ(found.result, Success);
  Server missing("404 Not Found");
  const Network::Response lost = app.Await(Network::Get().GetAsync(missing.Url()));
  EXPECT_EQ(lost.status, 404);
  EXPECT_EQ(lost.result, ProtocolError);
  EXPECT_TRUE(lost.ProvesConnection()) << "an error status is still an answer";
  // Status 0 means that no HTTP answer came at all. That is what separates a ConnectionError from
  // the 404 above, which came from a server that was reached.
  const Network::Response refused = app.Await(Network::Get().GetAsync(QUrl("http://127.0.0.1:9/check")));
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.result, ConnectionError);
  EXPECT_THAT(refused.error, HasText("refused"));
  EXPECT_FALSE(refused.ProvesConnection());

  TheDevice().SetOnline(false);
  const Task<Network::Response> offline = Network::Get().GetAsync(good.Url());
  EXPECT_FALSE(offline.IsFinished());
  app.Step();
  EXPECT_EQ(offline.Result().status, 0);
  EXPECT_EQ(offline.Result().error, "The simulated device is offline");
  // The one request is from the online part, so the offline one never reached the server.
  EXPECT_EQ(good.requests, 1);
}

}  // namespace
