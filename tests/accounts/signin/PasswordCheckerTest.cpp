/*
 * Checks the breach lookup against a local web server whose answers the tests write. The password
 * is hashed with SHA-1, the first five hex digits go into the request's path, and the remainder is
 * looked for in the lines that come back. Check starts a lookup and waits until it is done,
 * whether it succeeded or failed.
 */
#include "accounts/signin/PasswordChecker.h"
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/TestWebServer.h"

using namespace testing;

namespace {

constexpr auto kPassword = "correct horse battery staple";

class PasswordCheckerTest : public Test {
 protected:
  PasswordCheckerTest() {
    checker = Find::On<PasswordChecker>(app.Instantiate("Item { PasswordChecker {} }"));
    // Has to be set before the first Check, so that the request goes to the test's server.
    checker->setProperty("rangeUrl", web.At("/range/"));
  }

  void Check() {
    checker->CheckPassword(kPassword);
    EXPECT_TRUE(app.WaitUntil([&] { return checker->IsDone(); }));
  }

  Driver app;
  TestWebServer web;
  QPointer<PasswordChecker> checker;
  const QString hash = PasswordChecker::Sha1Hex(kPassword);
};

TEST_F(PasswordCheckerTest, SendsOnlyTheHashsPrefixAndFindsItsSuffixInTheAnswer) {
  // A SHA-1 in hex has 40 digits: five are sent, and the other 35 stay here to be compared with
  // the answer.
  const QByteArray prefix = hash.left(5).toLatin1();
  const QByteArray suffix = hash.mid(5).toLatin1();
  web.Serve("/range/" + prefix,
            {.body = "0018A45C4D1DEF81644B54AB7F969B88D65:1\r\n" + suffix + ":37615\r\n", .type = "text/plain"});
  Check();
  EXPECT_FALSE(checker->PasswordIsSecure());
  EXPECT_FALSE(checker->HasFailed());
  ASSERT_THAT(web.requests, SizeIs(1));
  EXPECT_EQ(web.requests[0].path, "/range/" + prefix);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("This password was breached 37615 times!")));

  // The same path now answers without the suffix, so the verdict has to turn from breached to
  // secure on the same checker.
  web.Serve("/range/" + prefix, {.body = "0018A45C4D1DEF81644B54AB7F969B88D65:1\r\n", .type = "text/plain"});
  Check();
  EXPECT_TRUE(checker->PasswordIsSecure());
}

TEST_F(PasswordCheckerTest, ALookupThatFailsVouchesForNothing) {
  web.Serve("/range/" + hash.left(5).toLatin1(), {.body = "down for maintenance", .status = "503 Service Unavailable"});
  Check();
  EXPECT_FALSE(checker->PasswordIsSecure());
  EXPECT_TRUE(checker->HasFailed());

  // Above, a server answered with an error status; here no connection is expected at all. In both
  // cases the password must not count as secure, and HasFailed tells this from a breach.
  checker->setProperty("rangeUrl", QUrl("http://127.0.0.1:1/range/"));
  Check();
  EXPECT_FALSE(checker->PasswordIsSecure());
  EXPECT_TRUE(checker->HasFailed());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("Network Error.")));
}

}  // namespace
