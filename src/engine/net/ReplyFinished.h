// Awaiting the end of a network reply.
#pragma once

#include "engine/tasks/Task.h"

class QNetworkReply;

/// Ends when `reply` has finished, however it ended; at once when it has already. The connection fires once, so it
/// lets go of the task on the reply's thread as it fires rather than whenever Qt tidies the reply's connections.
Task<> ReplyFinished(QNetworkReply& reply);
