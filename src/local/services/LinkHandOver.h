// Hands the link of a second start of the program to the one that already runs on the same profile, as a phone hands
// a link to the running app, over a local socket that only the profile's owner can reach.
#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>

/// Main thread only.
class LinkHandOver {
 public:
  enum class Outcome { Taken, Refused, NoRunningApp };

  /// Longer links are refused, whoever sends them.
  static constexpr qsizetype kLongestLink = 2048;

  /// One link of sane length: an address with a scheme, without blanks or control characters.
  static bool IsAcceptable(const QString& link);
  /// From a process that has no app yet. It waits a moment at most for the running app's answer.
  static Outcome SendToRunningApp(const QString& profile, const QString& link);

  /// Listens for the links of later starts on this profile; `receive` takes each acceptable one.
  LinkHandOver(const QString& profile, std::function<void(const QString&)> receive);
  Q_DISABLE_COPY_MOVE(LinkHandOver)

 private:
  static QString ServerName(const QString& profile);
  void Listen(const QString& name);
  void Accept();

  std::function<void(const QString&)> _receive;
  QLocalServer _server;
};
