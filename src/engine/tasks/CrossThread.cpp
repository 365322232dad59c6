#include "engine/tasks/CrossThread.h"

#include <QThreadPool>

#include <map>

void CrossThread::Start(QThreadPool& pool, Work work) {
  WaitingFor(pool).Push(std::move(work));
  // Small enough to travel inside Qt's runnable, so that nothing of ours crosses there: the pool's thread finds the
  // queue itself, under the lock that guards the queues.
  pool.start([pool = &pool] { RunNext(WaitingFor(*pool)); });
}

void CrossThread::PostToMainThread(Work action) {
  CrossThread& inbox = Inbox();
  inbox._actions.Push(std::move(action));
  QMetaObject::invokeMethod(&inbox, "RunNextAction", Qt::QueuedConnection);
}

CrossThread& CrossThread::Inbox() {
  // Never destroyed, here and below: a worker may still hand over work while statics go at exit.
  static auto& inbox = *new CrossThread;
  return inbox;
}

// Made before `main`, and so on the main thread and before any worker can be the first to ask.
const bool CrossThread::_isInboxMade = (Inbox(), true);

LockedQueue<CrossThread::Work>& CrossThread::WaitingFor(const QThreadPool& pool) {
  static std::mutex mutex;
  static auto& queues = *new std::map<const QThreadPool*, std::unique_ptr<LockedQueue<Work>>>;
  const std::scoped_lock lock(mutex);
  auto& queue = queues[&pool];
  if (!queue) queue = std::make_unique<LockedQueue<Work>>();
  return *queue;
}

void CrossThread::RunNext(LockedQueue<Work>& queue) {
  if (const auto work = queue.Pop()) (*work)();
}

void CrossThread::RunNextAction() {
  RunNext(_actions);
}

#include "moc_CrossThread.cpp"
