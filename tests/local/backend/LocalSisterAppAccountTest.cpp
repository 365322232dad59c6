/*
 * Checks an account that a second app on the same device keeps for itself, and the tokens it mints
 * to sign the main app in as the same user. The helper builds the account from a folder, so
 * building it again from the same folder plays a restart.
 */
#include <gmock/gmock.h>

#include "local/backend/BackendStandIns.h"
#include "local/backend/LocalSisterAppAccount.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

constexpr auto kSisterApp = "com.tembrix.sister";

std::unique_ptr<LocalSisterAppAccount> SisterApp(Journal& journal, const QString& folder, const QUrl& server) {
  return std::make_unique<LocalSisterAppAccount>(
      journal, folder, server, kSisterApp,
      [](Json& request, const QString& uid) { request = ServerHarness::Signed(request, uid); });
}

TEST(LocalSisterAppAccount, MintsTokensForAStandardAccountOfItsOwnAndKeepsIt) {
  Driver app;
  BackendStandIns backend(app);
  const QString folder = app.Profile() + "/device/" + kSisterApp;
  Journal journal(app.Profile() + "/sister.jsonl");
  auto sister = SisterApp(journal, folder, backend.Server());
  EXPECT_EQ(sister->Uid(), "");
  const auto signedOut = sister->MintCustomTokenAsync();
  EXPECT_TRUE(app.WaitUntil([&] { return signedOut.IsFinished(); }));
  EXPECT_THAT(MessageOf(signedOut.Failure()).toStdString(), HasSubstr("signed out"));

  app.Await(sister->SignInToNewStandardAccountAsync());
  const QString uid = sister->Uid();
  EXPECT_FALSE(uid.isEmpty());
  EXPECT_FALSE(sister->IsLimitedAccount());

  const QString token = app.Await(sister->MintCustomTokenAsync());
  EXPECT_EQ(app.Await(backend.Auth().SignInWithCustomTokenAsync(token))->UserId(), uid);

  // The new object is built before the assignment destroys the old one, so the session must
  // already be on disk by then.
  sister = SisterApp(journal, folder, backend.Server());
  EXPECT_EQ(sister->Uid(), uid) << "its session outlives a restart";
  sister->SignOut();
  EXPECT_EQ(sister->Uid(), "");
  // A fresh object finds nobody, so signing out clears the stored session and not just the one in
  // memory.
  EXPECT_EQ(SisterApp(journal, folder, backend.Server())->Uid(), "");
}

}  // namespace
