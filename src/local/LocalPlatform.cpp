#include "local/LocalPlatform.h"

#include <QRandomGenerator>

#include <array>

#include "engine/core/Console.h"

namespace {

/// The key of a server in a process of its own, which it was started with too.
constexpr auto kMailboxKeyVariable = "ZORVO_MAILBOX_KEY";
constexpr int kMailboxKeyWords = 8;

/// What the simulated phone reads the server's mailbox with: a key of this run for the server inside the app, else
/// the one that the other server was started with.
QString MailboxKey(const QUrl& server) {
  if (!server.isEmpty()) return qEnvironmentVariable(kMailboxKeyVariable);
  std::array<quint32, kMailboxKeyWords> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(words.data()), sizeof words);
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::unique_ptr<ServerThread> StartServer(const QString& profile, const LocalPlatform::Options& options,
                                          const QString& mailboxKey) {
  if (!options.server.isEmpty()) return nullptr;
  try {
    // A game loop's server is the lab's.
    return std::make_unique<ServerThread>(
        LocalServer::Options{.dataFolder = profile + "/server",
                             .nowMs = [clock = options.clock] { return clock->UtcNow().toMSecsSinceEpoch(); },
                             .servesDeviceLab = options.scenario != TestLab::kNoScenario,
                             .mailboxKey = mailboxKey});
  } catch (const std::exception& error) {
    Console::Report(QString("The local server cannot start: ") + error.what());
    return nullptr;
  }
}

/// Where nothing listens, so that every call fails as unreachable.
const QUrl kNowhere("http://127.0.0.1:1");

}  // namespace

LocalPlatform::LocalPlatform(const QString& profile, const Options& options)
    : _journal(profile + "/journal.jsonl"),
      _analytics(_journal, profile),
      _pushMessaging(_journal, profile),
      _assetCatalogue(profile),
      _testLab(_journal, options.scenario, options.resultsFile),
      _device(profile, _journal),
      _appLinks(_device, profile, options.launchLink),
      _mailboxKey(MailboxKey(options.server)),
      _server(StartServer(profile, options, _mailboxKey)),
      _serverUrl(!options.server.isEmpty() ? options.server
                 : _server                 ? _server->Url()
                                           : kNowhere),
      _auth(_journal, profile + "/backend/session.json", _serverUrl),
      _functions(_journal, _auth.service, _serverUrl),
      _remoteConfig(_journal, _auth.service, profile + "/backend/remote_config.json", _serverUrl),
      _backendSdk(_auth.service, _functions.service, _remoteConfig.service),
      _adMediation(_journal, _device, _adQuality.service, _adNetworkSettings.service, profile, _serverUrl),
      _attribution(_journal, profile) {
  _device.SetWebServer(_serverUrl, _mailboxKey);
  _pushMessaging.service.ListenTo(_device);
}
