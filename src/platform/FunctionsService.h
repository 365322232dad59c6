// The hosted callable-functions service: named server functions that take and return string-keyed maps.
#pragma once

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "platform/FunctionsError.h"
#include "platform/Service.h"

/// Answers in a later frame, never inside the call. Main thread only.
class FunctionsService : public Service<FunctionsService> {
 public:
  /// The answer's data: null when absent, usually an object. Fails with a `FunctionsError`.
  virtual Task<Json> CallAsync(QString functionName, Json data) = 0;
};
