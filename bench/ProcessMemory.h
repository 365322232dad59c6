// What the bench reads of its own process: the memory it accounts for and the processor time it used.
#pragma once

#include <optional>

namespace ProcessMemory {

/// Its private pages and its share of the pages it shares, in MiB; none where the system does not say.
std::optional<double> ProportionalSetMebibytes();

/// Hands the allocator's free pages back to the system, so that a reading counts what the app holds.
void ReturnFreePages();

}  // namespace ProcessMemory
