#include <gmock/gmock.h>

#include "messaging/links/OpenableUrl.h"

namespace {

TEST(OpenableUrl, AWebAddressIsHttpsOrHttpOnThisComputerWithoutUserInformation) {
  const std::pair<const char*, bool> cases[] = {
      {"https://pages.keltrum.example/nc/", true},
      {"http://127.0.0.1:4000/nc/", true},
      {"http://localhost:4000/", true},
      {"http://[::1]:4000/", true},
      // Plain http elsewhere carries the player's token in the clear.
      {"http://pages.keltrum.example/nc/", false},
      {"http://127.0.0.1.keltrum.example/", false},
      {"https://player:secret@pages.keltrum.example/", false},
      {"ftp://pages.keltrum.example/", false},
      {"https:///nc/", false},
      {"nc/", false},
  };
  for (const auto& [address, isWebAddress] : cases) {
    EXPECT_EQ(OpenableUrl::IsWebAddress(QUrl(address)), isWebAddress) << address;
  }
}

}  // namespace
