/*
 * Times each outermost event on the main thread and adds it to the frame current when the event
 * ends, while two window signals mark when drawing begins and when a picture is swapped in. The
 * queries read these records, so they find nothing after StopRecording.
 */
#include "TimedApplication.h"

#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>

#include "engine/time/Time.h"

double Milliseconds() {
  return Time::Now(TimeBase::Real) * 1000;
}

void TimedApplication::Watch(QQuickWindow& window) {
  connect(&window, &QQuickWindow::afterSynchronizing, this, [this] {
    if (_isRecording) _drawingSince = Milliseconds();
  });
  connect(&window, &QQuickWindow::frameSwapped, this, [this] {
    if (_isRecording) _swaps.push_back(Milliseconds());
  });
}

void TimedApplication::StopRecording() {
  _isRecording = false;
  _workByFrame = {};
  _swaps = {};
  _drawingSince.reset();
}

double TimedApplication::LongestFrameSince(double since) const {
  double longest = 0;
  // A gap needs two swaps. With swaps at 100, 116 and 150 and `since` at 110, the gaps are 16 and
  // 34, and 34 is returned.
  for (size_t swap = 1; swap < _swaps.size(); ++swap) {
    // The frame under way at `since` counts: its work may be what began there.
    if (_swaps[swap] > since) longest = std::max(longest, _swaps[swap] - _swaps[swap - 1]);
  }
  return longest;
}

qsizetype TimedApplication::PicturesSince(double since) const {
  return std::ranges::count_if(_swaps, [since](double swap) { return swap >= since; });
}

std::vector<double> TimedApplication::WorkIn(qint64 firstFrame, qint64 endFrame) const {
  std::vector<double> work;
  // The end frame is left out, and a frame without a record counts as 0.
  for (qint64 frame = firstFrame; frame < endFrame; ++frame) {
    const auto found = _workByFrame.find(frame);
    work.push_back(found == _workByFrame.end() ? 0 : found->second);
  }
  std::ranges::sort(work);
  return work;
}

bool TimedApplication::notify(QObject* receiver, QEvent* event) {
  // A nested event already lies within the outer one's time and would count twice.
  if (!_isRecording || _isInsideEvent || QThread::currentThread() != thread())
    return QGuiApplication::notify(receiver, event);
  const QScopedValueRollback inside(_isInsideEvent, true);
  const double start = Milliseconds();
  _unmeasuredInEvent = 0;
  const bool result = QGuiApplication::notify(receiver, event);
  // Work stops where drawing began: an event from 100 to 112 with synchronizing done at 104 counts
  // 4.
  const double end = std::exchange(_drawingSince, {}).value_or(Milliseconds());
  _workByFrame[Time::FrameCount()] += end - start - std::exchange(_unmeasuredInEvent, 0);
  return result;
}
