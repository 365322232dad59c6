/*
 * Checks that ServerLink::WithoutSecrets hides redeemable codes in a JSON value, both in fields of
 * their own and inside links, and leaves other content as it was.
 */
#include <gmock/gmock.h>

#include "local/backend/ServerLink.h"

using namespace testing;

namespace {

TEST(ServerLink, KeepsTheCodesThatPlayersRedeemOutOfTheJournal) {
  const struct {
    Json value;
    Json journalled;
  } cases[] = {
      {{{"buid", "WELCOME100"}}, {{"buid", "<hidden>"}}},
      {{{"token", "K7Q2"}, {"url", "https://links.example/r?zorvo_action=redeemReferralCode&zorvo_code=K7Q2"}},
       {{"token", "<hidden>"}, {"url", "https://links.example/r?zorvo_action=redeemReferralCode&zorvo_code=<hidden>"}}},
      // A link inside another link's query, whose encoded "&" does not end the code; and a name in another case.
      {{{"page", "https://a.example/info?referralUrl=https%3A%2F%2Fl.example%2Fr%3Fzorvo%5Fcode%3DK7Q2%26x%3D1"}},
       {{"page", "https://a.example/info?referralUrl=https%3A%2F%2Fl.example%2Fr%3Fzorvo%5Fcode%3D<hidden>"}}},
      {Json::array({"see app://open?ZORVO_CODE=K7Q2#top", 5}),
       Json::array({"see app://open?ZORVO_CODE=<hidden>#top", 5})},
      {{{"note", "no code here"}, {"count", 2}}, {{"note", "no code here"}, {"count", 2}}},
  };
  // Values are compared whole, so text around a code must survive: in the app link a plain # ends
  // the code and #top stays, while after an encoded & the rest is hidden with it.
  for (const auto& c : cases) EXPECT_EQ(ServerLink::WithoutSecrets(c.value), c.journalled) << c.value.dump();
}

}  // namespace
