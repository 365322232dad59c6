// zorvo-local-server in a process of its own, for as long as this object lives. It needs no Qt application, so a
// test may start it before the app's Driver exists. An app that this process starts later reads its mail with the
// same key.
#pragma once

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QUrl>

#include <random>

class ServerProgram {
 public:
  static constexpr int kLongestStartMs = 30'000;
  /// Where the server and an app started with --server find the key of the server's mailbox.
  static constexpr auto kMailboxKeyVariable = "ZORVO_MAILBOX_KEY";

  explicit ServerProgram(const QString& folder) : ServerProgram(folder, FreePort()) {}
  /// On a port that the caller chose, for an app that was told of the server before it started.
  ServerProgram(const QString& folder, quint16 port) : _port(port) {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // The same for every server of this process, and for the apps of its child processes. Qt's own reads of the
    // environment hold the lock that this write takes.
    if (!qEnvironmentVariableIsSet(kMailboxKeyVariable)) {
      std::random_device random;
      qputenv(kMailboxKeyVariable, QByteArray::number(random()) + "-" + QByteArray::number(random()));
    }
    const std::string data = folder.toStdString();
    const std::string portText = std::to_string(_port);
    std::array<const char*, 6> argv = {ZORVO_SERVER_PROGRAM, "--data", data.c_str(), "--port",
                                       portText.c_str(),     nullptr};
    EXPECT_EQ(posix_spawn(&_pid, ZORVO_SERVER_PROGRAM, &actions, nullptr, const_cast<char**>(argv.data()), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string said;
    pollfd readable{.fd = output[0], .events = POLLIN};
    std::array<char, 256> chunk{};
    while (said.find('\n') == std::string::npos && poll(&readable, 1, kLongestStartMs) > 0) {
      const ssize_t count = read(output[0], chunk.data(), chunk.size());
      if (count <= 0) break;
      said.append(chunk.data(), count);
    }
    close(output[0]);
    EXPECT_THAT(said, testing::HasSubstr("listening on " + Url().toString().toStdString()));
  }

  ~ServerProgram() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }

  QUrl Url() const { return {QString("http://127.0.0.1:%1").arg(_port)}; }

  static quint16 FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) {
      ADD_FAILURE() << "no socket to find a free port with";
      return 0;
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(probe);
    return ntohs(address.sin_port);
  }

 private:
  quint16 _port;
  pid_t _pid = 0;
};
