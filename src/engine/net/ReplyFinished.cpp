/*
 * Turns the finished signal into a task; a reply already finished will not signal again, so its
 * task is completed at once.
 */
#include "engine/net/ReplyFinished.h"

#include <QNetworkReply>

#include "engine/tasks/TaskSource.h"

Task<> ReplyFinished(QNetworkReply& reply) {
  const TaskSource<> finished;
  if (reply.isFinished()) {
    finished.SetResult();
  } else {
    QObject::connect(
        &reply, &QNetworkReply::finished, &reply, [finished] { finished.SetResult(); }, Qt::SingleShotConnection);
  }
  return finished.GetTask();
}
