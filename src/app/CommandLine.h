// The program's arguments.
#pragma once

#include <QStringList>
#include <QUrl>

#include "engine/core/Errors.h"

/// A reason why the app cannot start, in one line for the person who started it.
struct StartupError : Error {
  using Error::Error;
};

struct CommandLine {
  enum class Request { Play, Help, Version };

  Request request = Request::Play;
  /// Empty for the default.
  QString profile;
  bool isVerbose = false;
  /// The device lab's game loop: a scenario number of 0 or more, and the file that collects its results.
  int scenario = -1;
  QString resultsFile;
  /// Empty for the server that runs inside the app.
  QUrl server;
  /// A link for the app to open, as a phone hands one over; empty for none.
  QString link;

  /// Throws `StartupError`. The first argument is the program's name.
  static CommandLine Parse(const QStringList& arguments);
  static QString Help();
};
