// Awaits a web request as a task that succeeds only for a clean success and otherwise fails with a readable error.
#pragma once

#include "engine/net/WebRequest.h"

namespace WebRequestExtensions {

/// Main thread only. Without a request the task has finished with false; a sent one never ends in false. The caller
/// keeps the request alive until the task has ended.
Task<bool> SendWebRequestAsync(WebRequest* request);

}  // namespace WebRequestExtensions
