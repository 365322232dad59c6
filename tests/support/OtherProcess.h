// How a test's run in a process of its own ended, for runs that are meant to end by a signal or their own exit.
#pragma once

#include <functional>

/// Runs `run` in a forked process that ends as `DieAsIfKilled` does unless `run` ends it first, and answers the status
/// that `waitpid` tells, or -1 when it tells none. `InOtherProcess` is the same for runs that are to succeed.
int WaitStatusOfOtherProcess(const std::function<void()>& run);
