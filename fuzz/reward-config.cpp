// The reward configuration, with every reading that its users make of it.
#include "FuzzSupport.h"
#include "data/models/UserRewardConfig.h"

// The listed error kinds are those that this reading and its follow-up calls may end in. Arrays,
// numbers and texts go on to From as well, since only an input without a JSON value is dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<ArgumentError, InvalidCastError, FormatError, OverflowError, KeyNotFoundError, NullValueError>([&] {
    const auto config = UserRewardConfig::From(Auth::UserSnapshot::Guest(), CallableResult{*json});
    config->ToString();
    config->FormattedMultiplier();
    config->IsForCurrentUser();
    // The null test has to stay ahead of IsEmpty(), and the level is read only from a streak that
    // is not empty.
    if (config->StreakConfig() && !config->StreakConfig()->IsEmpty()) config->StreakConfig()->CurrentLevel();
    config->HasPopupMessages();
  });
  return 0;
}
