/*
 * Queues an action for the application object's thread; even a call from there returns before it
 * runs.
 */
#include "engine/tasks/Worker.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace Worker::detail {

void PostToMainThread(std::function<void()> action) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action), Qt::QueuedConnection);
}

}  // namespace Worker::detail
