// The local server as a program of its own: zorvo-local-server --data DIR --port N
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "local/server/LocalServer.h"

namespace {

/// The simulated phone of an app started with --server reads its mail with the key that both were given.
constexpr auto kMailboxKeyVariable = "ZORVO_MAILBOX_KEY";

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication qt(argc, argv);
  QCoreApplication::setApplicationName("zorvo-local-server");

  QCommandLineParser parser;
  parser.setApplicationDescription("Serves authentication, server functions and remote settings on 127.0.0.1.");
  parser.addHelpOption();
  parser.addOptions({{"data", "Keep the database, key and settings in DIR.", "DIR"},
                     {"port", "Listen on port N (0 takes any free port).", "N", "0"},
                     {"device-lab", "Serve the device lab: queue new players no first messages."}});
  parser.process(qt);

  bool isNumber = false;
  const uint port = parser.value("port").toUInt(&isNumber);
  if (!parser.isSet("data") || parser.value("data").isEmpty() || !isNumber || port > 65535) {
    std::fputs("zorvo-local-server: give --data DIR and a --port N from 0 to 65535. Try --help.\n", stderr);
    return EXIT_FAILURE;
  }

  const QString mailboxKey = qEnvironmentVariable(kMailboxKeyVariable);
  if (mailboxKey.isEmpty()) {
    std::fprintf(stderr, "zorvo-local-server: %s is not set, so no simulated phone can read the mail.\n",
                 kMailboxKeyVariable);
  }
  try {
    const LocalServer server({.dataFolder = parser.value("data"),
                              .port = static_cast<quint16>(port),
                              .servesDeviceLab = parser.isSet("device-lab"),
                              .mailboxKey = mailboxKey});
    std::printf("zorvo-local-server: listening on %s\n", qPrintable(server.Url().toString()));
    std::fflush(stdout);
    return QCoreApplication::exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvo-local-server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
