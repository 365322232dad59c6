/*
 * Asks a local server about app versions and web pages the way a client would, through
 * ServerHarness. The version tests send requiresUpgrade and compare either the JSON result or the
 * error status. The page tests fetch paths and look at status, content type and title, both for
 * pages that exist and for names the server does not know.
 */
#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

struct VersionCase {
  const char* appVersion;
  const char* lowest;
  bool requiresUpgrade;
};

TEST(RequiresUpgrade, ComparesDottedVersionsPartByPartWithMissingPartsAsZero) {
  // Parts compare as numbers from left to right. 1.10.0 is above 1.9.7 because 10 > 9, though as
  // text "1.10" would sort first. 1.0 counts as 1.0.0 and so falls below 1.0.1, while 1.2 equals
  // 1.2.0; an equal version needs no upgrade.
  const VersionCase cases[] = {
      {"1.0.0", "1.0.0", false},  {"0.9.9", "1.0.0", true}, {"1.0", "1.0.1", true},      {"1.2", "1.2.0", false},
      {"1.10.0", "1.9.7", false}, {"2", "1.99.99", false},  {"1.0.0.1", "1.0.0", false}, {"0.10", "0.9", false},
  };
  for (const VersionCase& version : cases) {
    // The lowest version is handed over when the harness is built, so each case needs a server of
    // its own.
    ServerHarness server({}, Json{{"upgrade", {{"lowestAppVersion", version.lowest}}}});
    // Whoever calls, signed in or not.
    const auto reply = server.Call("requiresUpgrade", {{"appVersion", version.appVersion}});
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    EXPECT_EQ(reply.Result(), Json({{"requiresUpgrade", version.requiresUpgrade}}))
        << version.appVersion << " against " << version.lowest;
  }
}

TEST(RequiresUpgrade, RefusesAVersionThatIsNotOne) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  // The last value is a JSON number: 1.5 would read as a version if it were text, but only a
  // string is accepted.
  for (const Json& version : {Json(""), Json("1.x"), Json("1..2"), Json("-1.0"), Json("+1"), Json(1.5)}) {
    const auto reply = server.Call("requiresUpgrade", {{"appVersion", version}}, &guest);
    EXPECT_EQ(reply.ErrorStatus(), "INVALID_ARGUMENT") << version.dump();
  }
  EXPECT_EQ(server.Call("requiresUpgrade", Json::object()).ErrorStatus(), "INVALID_ARGUMENT");
}

TEST(WebPages, ServeTheMakersPagesAndEachOfItsStorePages) {
  ServerHarness server;
  // The query string plays no part in finding a page, and two spellings of the solitaire app id
  // lead to the same title.
  const std::pair<const char*, const char*> pages[] = {
      {"/pages/terms", "<title>Terms of Service</title>"},
      {"/pages/privacy?utm_source=Games_Android", "<title>Privacy Policy</title>"},
      {"/pages/help", "<title>Help Center</title>"},
      {"/pages/b3-wallet", "<title>The B3 Wallet</title>"},
      {"/store/com.tembrix.keltrumsolitaire", "<title>Keltrum Solitaire</title>"},
      {"/store/com.tembrix.keltrum.solitaire", "<title>Keltrum Solitaire</title>"},
      {"/store/com.tembrix.keltrummahjong", "<title>Keltrum Mahjong</title>"},
  };
  for (const auto& [path, title] : pages) {
    const auto page = server.Get(path);
    EXPECT_EQ(page.status, 200) << path;
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8") << path;
    EXPECT_THAT(page.text.toStdString(), HasSubstr(title));
  }
}

TEST(WebPages, AnUnknownPageOrAppIsNotFoundAndNamedOnlyAsText) {
  ServerHarness server;
  // The second path decodes to an img tag with a script in it, so a page that repeated the name
  // unescaped would contain markup.
  for (const char* path : {"/pages/secrets", "/store/%3Cimg%20src=x%20onerror=alert(1)%3E"}) {
    const auto page = server.Get(path);
    EXPECT_EQ(page.status, 404) << path;
    EXPECT_THAT(page.text.toStdString(), HasSubstr("<title>Page not found</title>"));
    EXPECT_THAT(page.text.toStdString(), Not(HasSubstr("<img")));
  }
}

}  // namespace
