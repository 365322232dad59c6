// The application of the bench: it adds up the main thread's work in each frame and notes when each picture shows.
#pragma once

#include <QGuiApplication>
#include <QQuickWindow>

#include <map>
#include <optional>
#include <vector>

/// The real clock, in milliseconds.
double Milliseconds();

/// The work of a frame is the time spent on the app's events and on preparing the picture, but not on drawing it.
class TimedApplication final : public QGuiApplication {
 public:
  using QGuiApplication::QGuiApplication;

  void Watch(QQuickWindow& window);

  /// The longest wait between two pictures on screen for the frames since `since`, the one under way then included,
  /// in milliseconds of the real clock.
  double LongestFrameSince(double since) const;
  /// How many pictures have shown since `since`.
  qsizetype PicturesSince(double since) const;

  /// The work of the frames in a range, in ascending order.
  std::vector<double> WorkIn(qint64 firstFrame, qint64 endFrame) const;

  /// Forgets what was recorded and records no more, so that a long run's memory holds nothing of the bench's own.
  void StopRecording();

  /// Runs `check` and leaves its time out of the frame's work: what the bench looks for on the screen, each frame
  /// while it waits, is no work of the app's.
  template <class Check>
  auto Unmeasured(Check&& check) {
    const double start = Milliseconds();
    const auto result = check();
    _unmeasuredInEvent += Milliseconds() - start;
    return result;
  }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::map<qint64, double> _workByFrame;
  std::vector<double> _swaps;
  std::optional<double> _drawingSince;
  double _unmeasuredInEvent = 0;
  bool _isInsideEvent = false;
  bool _isRecording = true;
};
