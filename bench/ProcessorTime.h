// The processor time that the app spends, in its own process and in those it starts, such as the web engine's.
#pragma once

namespace ProcessorTime {

/// Seconds of this process and of every process below it, as the system tells them.
double OfProcessTree();

}  // namespace ProcessorTime
