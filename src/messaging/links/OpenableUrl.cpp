/*
 * Decides by a list of accepted forms which addresses may leave the app. An address passes as a
 * web address or, except on iOS, as a store page whose id must pass IsPackageName.
 */
#include "messaging/links/OpenableUrl.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrlQuery>

#include "engine/Application.h"

namespace OpenableUrl {
namespace {

constexpr auto kStoreScheme = "market";
constexpr auto kStorePage = "details";
constexpr auto kStoreAppKey = "id";

bool IsLoopback(const QString& host) {
  return host == "localhost" || QHostAddress(host).isLoopback();
}

bool IsStorePage(const QUrl& url) {
  if (Application::Build().isIos || url.scheme() != kStoreScheme || url.host() != kStorePage) return false;
  if (!url.path().isEmpty() || !url.userInfo().isEmpty() || url.port() != -1 || url.hasFragment()) return false;
  const QUrlQuery query(url);
  return query.hasQueryItem(kStoreAppKey) && IsPackageName(query.queryItemValue(kStoreAppKey, QUrl::FullyDecoded));
}

}  // namespace

bool IsPackageName(const QString& name) {
  static const QRegularExpression kPackageName(
      QRegularExpression::anchoredPattern(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)"));
  // The pattern is anchored and needs a dot: "com.example" matches, "example" and "com.1app" do
  // not.
  return kPackageName.match(name).hasMatch();
}

bool IsWebAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  return url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url.host()));
}

bool IsOpenable(const QUrl& url) {
  return url.isValid() && (IsWebAddress(url) || IsStorePage(url));
}

}  // namespace OpenableUrl
