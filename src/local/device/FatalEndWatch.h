// Writes into the marker of a run how its process ends when it ends by a fault of its own: a fatal signal, or an
// error that nothing caught. A phone's system learns this of every process that it ran; on a desktop only the process
// itself can tell, and one that is ended from outside, by a signal that cannot be caught, leaves its marker as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

/// One at a time. Once noted, each fatal signal and uncaught error goes on to whatever handled it before, so that the
/// sanitizers still report and the process still ends as it would have.
class FatalEndWatch {
 public:
  /// The reasons of the system's records that the two kinds of end stand for.
  struct Reasons {
    int fatalSignal = 0;
    int uncaughtError = 0;
  };
  /// The whole marker of a run that ended so, with how it ended in words.
  using MarkerText = std::function<QByteArray(int reason, const QString& description)>;

  /// Throws while another watch lives.
  FatalEndWatch(const QString& markerPath, Reasons reasons, MarkerText markerText);
  ~FatalEndWatch();
  Q_DISABLE_COPY_MOVE(FatalEndWatch)

  /// All that the handlers read, made before they are installed, since a signal handler may make nothing.
  struct Prepared;

 private:
  std::unique_ptr<Prepared> _prepared;
};
