// The parsed link with its query and log text, and the reading of web pages' messages.
#include <cstdio>
#include <cstdlib>

#include "FuzzSupport.h"
#include "messaging/chains/LenientJson.h"
#include "messaging/chains/PageMessages.h"
#include "messaging/links/DeepLinkInfo.h"

namespace {

bool IsSecretName(const QString& name) {
  return DeepLinkInfo::SecretParameters().contains(name, Qt::CaseInsensitive);
}

/// Whether the log text may rightly show this text of a secret's value: where it also stands in the link's other
/// parts, in the query's names or other values, or in the mark of a hidden value, or where it may be made of the
/// separators and encodings around the entries. Short values match too much by chance to tell.
bool MayShowRightly(const QString& value, const QString& input, const DeepLinkInfo& link,
                    const std::map<QString, QString>& parameters) {
  if (value.size() < 4 || std::ranges::any_of(QStringView(u"%+=&"), [&](QChar c) { return value.contains(c); })) {
    return true;
  }
  if (input.count(value, Qt::CaseInsensitive) > 1) return true;
  const QUrl rest = link.LinkUri().adjusted(QUrl::RemoveQuery);
  QStringList elsewhere{"<hidden>", rest.toString(QUrl::FullyEncoded), rest.toString(QUrl::FullyDecoded)};
  for (const auto& [name, other] : parameters) {
    elsewhere << name;
    if (!IsSecretName(name)) elsewhere << other;
  }
  return std::ranges::any_of(elsewhere, [&](const QString& part) { return part.contains(value, Qt::CaseInsensitive); });
}

/// No value that a lookup of a secret name finds may reach the log text.
void ExpectSecretsHidden(const QString& input, const DeepLinkInfo& link) {
  const QString shown = link.ToLogString();
  const auto parameters = DeepLinkInfo::ParseQuery(link.LinkUri().query(QUrl::FullyEncoded));
  for (const auto& [name, value] : parameters) {
    if (!IsSecretName(name) || link.TryGetValue(name) != value) continue;
    if (shown.contains(value, Qt::CaseInsensitive) && !MayShowRightly(value, input, link, parameters)) {
      std::fprintf(stderr, "the log text shows the value of %s: %s\n", qPrintable(name), qPrintable(shown));
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Fuzz::ExpectOnly<ArgumentError, FormatError>([&] {
    const DeepLinkInfo link = DeepLinkInfo::Create(text);
    link.TryGetValue("zorvo_code");
    link.TryGetValue("");
    link.Host();
    link.ToString();
    ExpectSecretsHidden(text, link);
  });
  DeepLinkInfo::ParseQuery(text);
  DeepLinkInfo::ForLog(text);
  Fuzz::ExpectOnly<FormatError>([&] { LenientJson::Parse(text); });
  static const ULogPrefixer log = ULogPrefixer::Get("fuzz");
  if (const auto message = PageMessages::Read(text, log)) PageMessages::ActionOf(*message);
  return 0;
}
