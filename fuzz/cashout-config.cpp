// The cash-out configuration and the last cash-out inside it.
#include "FuzzSupport.h"
#include "data/models/UserCashoutConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  // The five kinds listed are accepted from the parse and from both calls after it; another kind
  // reaches Abort, which prints its kind and message.
  Fuzz::ExpectOnly<ArgumentError, InvalidCastError, FormatError, OverflowError, KeyNotFoundError>([&] {
    const auto config = UserCashoutConfig::From(CallableResult{*json});
    config->ToString();
    config->HasCashedOutBefore();
  });
  return 0;
}
