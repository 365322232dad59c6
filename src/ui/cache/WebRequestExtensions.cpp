/*
 * Sends a web request and turns an unsuccessful outcome into an exception, so a result of false
 * means only that there was no request.
 */
#include "ui/cache/WebRequestExtensions.h"

#include "engine/core/Text.h"
#include "engine/tasks/TaskSource.h"

namespace {

// Taken by value, so the coroutine keeps its own request object across the wait.
Task<bool> Send(WebRequest request) {
  co_await request.SendAsync();
  if (request.Error().isEmpty() && request.GetResult() == WebRequest::Result::Success) co_return true;
  if (!request.Error().isEmpty()) throw Error("download failed: " + request.Error());
  throw Error(Format("download failed: {0}, response {1}", request.GetResult(), request.ResponseCode()));
}

}  // namespace

namespace WebRequestExtensions {

Task<bool> SendWebRequestAsync(WebRequest* request) {
  if (!request) {
    // An already finished task, so awaiting a null request gives false without sending.
    const TaskSource<bool> none;
    none.SetResult(false);
    return none.GetTask();
  }
  return Send(*request);
}

}  // namespace WebRequestExtensions
