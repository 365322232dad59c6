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
  EXPECT_EQ(WithServer("http://127.0.0.1:4000/").server, QUrl("http://127.0.0.1:4000"));
  EXPECT_TRUE(CommandLine::Parse({"keltrum-solitaire"}).server.isEmpty());
  for (const char* url : {"http://example.com", "http://192.168.1.2:4000", "ftp://127.0.0.1", "127.0.0.1:4000", ""}) {
    EXPECT_THROW(WithServer(url), StartupError) << url;
  }
}

}  // namespace
