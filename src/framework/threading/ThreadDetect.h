// Knows which thread is the main thread, and asserts it.
#pragma once

namespace ThreadDetect {

bool IsMainThread();
void ThrowIfNotMainThread();

}  // namespace ThreadDetect
