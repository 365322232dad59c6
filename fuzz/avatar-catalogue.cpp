// The avatar catalogue: the categories of an answer, each expanded into its sorted avatars.
#include "FuzzSupport.h"
#include "data/models/UserAvatarList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<ArgumentError, InvalidCastError, KeyNotFoundError>([&] {
    for (const Json& category : UserAvatarList::CategoriesOf(*json)) {
      for (const UserAvatar& avatar : UserAvatarList::ExpandCategory(category)) qHash(avatar);
    }
  });
  return 0;
}
