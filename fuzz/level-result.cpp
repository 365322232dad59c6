// The result of a reported game, which carries a whole reward configuration.
#include "FuzzSupport.h"
#include "data/models/LevelCompletedResult.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<ArgumentError, InvalidCastError, FormatError, OverflowError, KeyNotFoundError, NullValueError>([&] {
    const auto result = LevelCompletedResult::From(Auth::UserSnapshot::Guest(), CallableResult{*json});
    result->ToString();
  });
  return 0;
}
