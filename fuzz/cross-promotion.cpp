// One file of the cross-promotion feed, which no answer can make fail.
#include "FuzzSupport.h"
#include "data/models/CrossPromotionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<>([&] {
    const auto file = CrossPromotionFile::From(*json);
    file.IsEmpty();
    file.ToString();
  });
  return 0;
}
