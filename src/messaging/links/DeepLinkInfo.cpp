#include "messaging/links/DeepLinkInfo.h"

#include <QRegularExpression>

#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "framework/logging/ULog.h"
#include "shell/navigation/AppRedirect.h"

namespace {

constexpr auto kHidden = "<hidden>";

bool ContainsIgnoringCase(const QStringList& list, const QString& value) {
  return list.contains(value, Qt::CaseInsensitive);
}

/// The named and numbered character references of HTML. Named ones beyond the markup's own five are not expected
/// in a link, and stay as they are.
QString DecodeHtmlEntities(const QString& text) {
  static const QRegularExpression reference("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|amp|lt|gt|quot|apos);");
  QString decoded;
  qsizetype from = 0;
  for (auto match = reference.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    decoded += text.mid(from, found.capturedStart() - from);
    from = found.capturedEnd();
    const QString name = found.captured(1);
    if (name == "amp")
      decoded += '&';
    else if (name == "lt")
      decoded += '<';
    else if (name == "gt")
      decoded += '>';
    else if (name == "quot")
      decoded += '"';
    else if (name == "apos")
      decoded += '\'';
    else {
      const bool isHex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      const uint code = name.mid(isHex ? 2 : 1).toUInt(nullptr, isHex ? 16 : 10);
      const bool isCharacter = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
      const char32_t character = code;
      decoded += isCharacter ? QString::fromUcs4(&character, 1) : found.captured(0);
    }
  }
  return decoded + text.mid(from);
}

QString UrlDecode(QString text) {
  return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

bool IsSecret(const QString& encodedName) {
  return DeepLinkInfo::SecretParameters().contains(UrlDecode(encodedName), Qt::CaseInsensitive);
}

/// The entries of a query as the parser reads them: HTML entities decoded first, so that "&amp;" separates entries
/// too, and then split at "&". Each is still URL-encoded.
QStringList QueryEntries(const QString& query) {
  const QString text = DecodeHtmlEntities(query.startsWith('?') ? query.mid(1) : query);
  if (text.isEmpty()) return {};
  return text.split('&');
}

/// Each entry of the query keeps its place and name; a secret one loses its value. The entries are those that the
/// parser reads, so that no value which a lookup of a secret name finds can stay.
QString RedactQuery(const QString& query) {
  QStringList entries = QueryEntries(query);
  for (QString& entry : entries) {
    const qsizetype equals = entry.indexOf('=');
    if (equals >= 0 && IsSecret(entry.left(equals))) entry = entry.left(equals + 1) + kHidden;
  }
  return entries.join('&');
}

}  // namespace

const QStringList& DeepLinkInfo::GeneralSelfSchemes() {
  static const QStringList schemes{"msgcenter", "app", "zorvomessage"};
  return schemes;
}

const QStringList& DeepLinkInfo::SchemesHandledBySelf() {
  static const QStringList schemes;
  return schemes;
}

const QStringList& DeepLinkInfo::SecretParameters() {
  static const QStringList names{"zorvo_code"};
  return names;
}

DeepLinkInfo DeepLinkInfo::Create(const QString& deepLink) {
  if (deepLink.isEmpty()) throw ArgumentNullError("deepLink");
  const QUrl uri(deepLink, QUrl::StrictMode);
  if (!uri.isValid() || uri.isRelative()) {
    ULog::LogError("failed to create DeepLinkInfo, format invalid: '" + ForLog(deepLink) + "'");
    // The parser's own reason quotes the link.
    throw FormatError("not an absolute URI");
  }
  return DeepLinkInfo(uri);
}

bool DeepLinkInfo::TargetsSelf() const {
  const QString scheme = _uri.scheme();
  if (ContainsIgnoringCase(GeneralSelfSchemes(), scheme)) return true;
  const QString bundleId = Application::Identifier();
  if (scheme.compare(AppRedirect::GetUrlSchemeFromBundleId(bundleId), Qt::CaseInsensitive) == 0) return true;
  const auto& domains = Constants::GameUnique::DEEP_LINK_DOMAINS::PerApp();
  if (const auto own = domains.find(bundleId); own != domains.end()) {
    return ContainsIgnoringCase(own->second, Host()) || IsTestLoop();
  }
  return ContainsIgnoringCase(SchemesHandledBySelf(), scheme);
}

bool DeepLinkInfo::IsTestLoop() const {
  return ToString().startsWith(AppSettings::TestLabCompanionPrefix()) ||
         AppSettings::TestLabSchemes().contains(_uri.scheme(), Qt::CaseSensitive);
}

bool DeepLinkInfo::SourceWasOtherGame() const {
  if (!TargetsSelf()) return false;
  const QString host = Host();
  return std::ranges::any_of(Constants::GameUnique::APP_BUNDLE_ID::ALL_BUNDLE_IDS(), [&](const QString& bundleId) {
    return host == AppRedirect::GetUrlSchemeFromBundleId(bundleId);
  });
}

std::optional<QString> DeepLinkInfo::TryGetValue(const QString& key) const {
  const auto& parameters = Parameters();
  const auto found = parameters.find(key);
  if (found == parameters.end()) return std::nullopt;
  return found->second;
}

QString DeepLinkInfo::ToString() const {
  return _uri.toString(QUrl::FullyEncoded);
}

QString DeepLinkInfo::ToLogString() const {
  if (!_uri.hasQuery()) return ToString();
  QString text = _uri.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
  text += "?" + RedactQuery(_uri.query(QUrl::FullyEncoded));
  if (_uri.hasFragment()) text += "#" + _uri.fragment(QUrl::FullyEncoded);
  return text;
}

QString DeepLinkInfo::ForLog(const QString& link) {
  const QUrl uri(link, QUrl::StrictMode);
  if (uri.isValid() && !uri.isRelative()) return DeepLinkInfo(uri).ToLogString();
  // What does not parse is shown as far as it can be without a secret: the query goes once it names one anywhere.
  const QString decoded = UrlDecode(DecodeHtmlEntities(link));
  const bool namesSecret = std::ranges::any_of(
      SecretParameters(), [&](const QString& name) { return decoded.contains(name, Qt::CaseInsensitive); });
  if (!namesSecret) return link;
  const qsizetype query = link.indexOf('?');
  return query >= 0 ? link.left(query + 1) + kHidden : QString(kHidden);
}

QString DeepLinkInfo::HideSecretsIn(QString text) {
  for (const QString& name : SecretParameters()) {
    // The name and its "=" may be percent-encoded, as in a link carried inside another link's query; the value ends
    // where a link's entry, a string of the message or the message itself does.
    const QString encodedName = QRegularExpression::escape(name).replace("_", "(?:_|%5[Ff])");
    const QRegularExpression assignment("(" + encodedName + R"((?:=|%3[Dd]))[^&#\s"',;}\]<>]+)",
                                        QRegularExpression::CaseInsensitiveOption);
    text.replace(assignment, QString(R"(\1)") + kHidden);
  }
  return text;
}

std::map<QString, QString> DeepLinkInfo::ParseQuery(const QString& query) {
  std::map<QString, QString> parameters;
  for (const QString& entry : QueryEntries(query)) {
    const qsizetype equals = entry.indexOf('=');
    if (equals < 0) continue;
    const QString name = UrlDecode(entry.left(equals));
    const QString value = UrlDecode(entry.mid(equals + 1));
    const auto [existing, isNew] = parameters.try_emplace(name, value);
    if (!isNew) existing->second += "," + value;
  }
  return parameters;
}

const std::map<QString, QString>& DeepLinkInfo::Parameters() const {
  std::optional<std::map<QString, QString>>& parsed = *_customParameters;
  if (!parsed) parsed = ParseQuery(_uri.query(QUrl::FullyEncoded));
  return *parsed;
}
