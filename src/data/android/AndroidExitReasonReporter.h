// Reports, once per process, the earlier processes of this app that ended unusually.
#pragma once

namespace AndroidExitReasonReporter {

/// Main thread. Never throws.
void CheckAndReportUnusualExits();

}  // namespace AndroidExitReasonReporter
