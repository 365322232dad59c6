// Hands work from one thread to another through a queue whose lock is ours, so that its order is plain to see.
#pragma once

#include <QObject>

#include <functional>

#include "engine/tasks/LockedQueue.h"

class QThreadPool;

/// Qt's own queues (its pools' and the posted events) lock inside Qt, out of sight of the thread sanitizer, since Qt is
/// not built with it. So the work goes through a guarded queue of ours, and Qt is given only the turn to take the next.
class CrossThread final : public QObject {
  Q_OBJECT

 public:
  /// Runs `work` on a thread of `pool`. Whatever this thread did before happens before the work.
  static void Start(QThreadPool& pool, std::function<void()> work);

  /// From any thread: runs `action` on the main thread in a later event, behind the events posted before it. The app
  /// object outlives every action.
  static void PostToMainThread(std::function<void()> action);

 private:
  using Work = std::function<void()>;

  CrossThread() = default;
  /// The main thread's inbox.
  static CrossThread& Inbox();
  static const bool _isInboxMade;
  /// A pool's turn runs whichever work is first, so each pool has a queue of its own.
  static LockedQueue<Work>& WaitingFor(const QThreadPool& pool);
  static void RunNext(LockedQueue<Work>& queue);

  /// Asked for by name, so that Qt alone makes and frees the event that carries the turn.
  Q_INVOKABLE void RunNextAction();

  LockedQueue<Work> _actions;
};
