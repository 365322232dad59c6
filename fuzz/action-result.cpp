// The next action of a multi-step flow.
#include "FuzzSupport.h"
#include "data/models/ActionRequestResult.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  // The conversions run under the same guard as the parse, so an error from them other than
  // NullValueError also aborts the run.
  Fuzz::ExpectOnly<NullValueError>([&] {
    const auto result = ActionRequestResult::From(CallableResult{*json});
    result.ToAccountDeleteResult();
    result.ToString();
  });
  return 0;
}
