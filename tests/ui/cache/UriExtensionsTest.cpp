#include "engine/core/Errors.h"
#include "support/Matchers.h"
#include "ui/cache/UriExtensions.h"

namespace {

TEST(UriExtensions, SetsOneParameterKeepingTheOthersInOrderAndFormEncoded) {
  // An address writes its escapes in upper case, which means the same as lower case.
  const struct {
    const char* url;
    QString name;
    QString value;
    const char* query;
  } cases[] = {
      {"https://example.com/p?a=1&b=x%20y", "c", QString::fromUtf8("\u00e9 &"), "a=1&b=x+y&c=%C3%A9+%26"},
      {"https://example.com/p?a=1&a=2", "b", "3", "a=1%2C2&b=3"},
      {"https://example.com/p?a=1&a=2", "a", "3", "a=3"},
      {"https://example.com/p", "k", "v", "k=v"},
      {"https://example.com/p?z=1&y=2&x=3", "y", "new", "z=1&y=new&x=3"},
      // A pair without "=" keeps its place with no name.
      {"https://example.com/p?flag&k=v", "k", "w", "=flag&k=w"},
      // Names are written as values are.
      {"https://example.com/p?first%20name=Ann", "e-mail", "a@b", "first+name=Ann&e-mail=a%40b"},
      {"https://example.com/p?a=1&amp;b=2", "c", "3", "a=1&b=2&c=3"},
  };
  for (const auto& [url, name, value, query] : cases) {
    const QUrl result = UriExtensions::AddParameter(QUrl(url), name, value);
    EXPECT_EQ(result.query(QUrl::FullyEncoded), query) << url;
    EXPECT_EQ(result.adjusted(QUrl::RemoveQuery), QUrl(url).adjusted(QUrl::RemoveQuery)) << url;
  }
  EXPECT_THAT([] { UriExtensions::AddParameter(QUrl(), "a", "b"); }, Fails<ArgumentNullError>("url"));
}

}  // namespace
