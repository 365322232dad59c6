/*
 * Checks what the command line accepts: a server address, which may use plain http only on the
 * local machine, and at most one link of limited length. Anything else raises StartupError instead
 * of being ignored.
 */
#include <gmock/gmock.h>

#include "app/CommandLine.h"

using namespace testing;

namespace {

CommandLine WithServer(const QString& url) {
  return CommandLine::Parse({"keltrum-solitaire", "--server", url});
}

TEST(CommandLine, PlainHttpServersAreForThisComputerOnly) {
  for (const char* url :
       {"http://127.0.0.1:4000", "http://localhost:80/", "http://[::1]:5000", "https://example.com"}) {
    EXPECT_EQ(WithServer(url).server.host(), QUrl(url).host()) << url;
  }
  // The trailing slash is dropped, so paths can be appended to the address uniformly.
  EXPECT_EQ(WithServer("http://127.0.0.1:4000/").server, QUrl("http://127.0.0.1:4000"));
  EXPECT_TRUE(CommandLine::Parse({"keltrum-solitaire"}).server.isEmpty());
  // An address without a scheme is refused, and so is an empty one, although leaving the option
  // out is fine.
  for (const char* url : {"http://example.com", "http://192.168.1.2:4000", "ftp://127.0.0.1", "127.0.0.1:4000", ""}) {
    EXPECT_THROW(WithServer(url), StartupError) << url;
  }
}

TEST(CommandLine, TakesOneLinkOfSaneLength) {
  const auto linkOf = [](const QString& link) { return CommandLine::Parse({"keltrum-solitaire", link}).link; };
  EXPECT_EQ(CommandLine::Parse({"keltrum-solitaire"}).link, "");
  for (const char* link : {"msgcenter://playSound?sound=chime", "https://example.com/a?zorvo_code=A+B",
                           "comtembrixkeltrumsolitaire://open"}) {
    EXPECT_EQ(linkOf(link), link);
  }
  // The prefix has 13 characters, so 13 + 2035 = 2048 is the longest link allowed; one more is
  // refused below.
  EXPECT_EQ(linkOf("app://open?x=" + QString(2035, 'x')).size(), 2048);
  for (const QString& link : {QString("no link"), QString("plain"), QString("app://a\nb"), QString("app://a\tb"),
                              "app://open?x=" + QString(2036, 'x')}) {
    EXPECT_THROW(linkOf(link), StartupError) << link.toStdString();
  }
  EXPECT_THROW(CommandLine::Parse({"keltrum-solitaire", "app://a", "app://b"}), StartupError);
  EXPECT_THAT(CommandLine::Help().toStdString(), HasSubstr("[LINK]"));
}

}  // namespace
