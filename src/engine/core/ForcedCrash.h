// Ends the process the way a fault would, so that crash reporting and the next start's exit report can be tried out.
#pragma once

namespace ForcedCrash {

enum class Kind { AccessViolation, Abort };

/// Nothing is saved and no quit hook runs. The fault goes to whatever handles it, as a real one would.
[[noreturn]] void Cause(Kind kind);

}  // namespace ForcedCrash
