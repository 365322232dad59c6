// A public profile, read alone or from a map that holds it, and the avatar that its picture names.
#include "FuzzSupport.h"
#include "data/models/UserAvatar.h"
#include "data/models/UserProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<ArgumentError, InvalidCastError, FormatError, OverflowError, NullValueError>([&] {
    const auto profile = UserProfile::From(CallableResult{*json});
    if (!profile) return;
    profile->ToString();
    UserAvatar::HashOf(profile->AvatarUrl());
    UserAvatar::FromProfile(profile.get());
  });
  return 0;
}
