// What the fuzz targets of the answer parsers share: a quiet console, a fixed clock, the input as JSON, and the
// check that nothing but a parse's own errors escapes it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"

namespace Fuzz {

/// Nothing for input that is no JSON: those are the JSON library's to find, not ours.
std::optional<Json> JsonFrom(const std::uint8_t* data, std::size_t size);

[[noreturn]] void Abort(const std::exception_ptr& error);

/// Runs `parse`; an error of any kind but `Allowed` is a finding, and stops the run.
template <class... Allowed>
void ExpectOnly(auto&& parse) {
  try {
    parse();
  } catch (...) {
    const auto error = std::current_exception();
    if (!(ErrorAs<Allowed>(error) || ...)) Abort(error);
  }
}

}  // namespace Fuzz
