#include "engine/core/ForcedCrash.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace ForcedCrash {

void Cause(Kind kind) {
  std::fflush(nullptr);
  // A signal rather than a write through a null pointer: the same fault for every handler, without undefined
  // behaviour that an optimiser might remove.
  std::raise(kind == Kind::AccessViolation ? SIGSEGV : SIGABRT);
  // A handler that returned, or a signal that was ignored, still must not let the process go on.
  std::abort();
}

}  // namespace ForcedCrash
