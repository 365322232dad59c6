/*
 * Rejects an empty action at construction instead of at the call.
 */
#include "data/android/AndroidCallback.h"

#include "engine/core/Errors.h"

AndroidCallback::AndroidCallback(std::function<void()> callback) : _callback(std::move(callback)) {
  // Tests the member, since the parameter has been moved from.
  if (!_callback) throw ArgumentNullError("callback");
}
