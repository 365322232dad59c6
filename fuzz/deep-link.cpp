// The parsed link with its query and log text, and the reading of web pages' messages.
#include "FuzzSupport.h"
#include "messaging/chains/LenientJson.h"
#include "messaging/chains/PageMessages.h"
#include "messaging/links/DeepLinkInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Fuzz::ExpectOnly<ArgumentError, FormatError>([&] {
    const DeepLinkInfo link = DeepLinkInfo::Create(text);
    link.TryGetValue("zorvo_code");
    link.TryGetValue("");
    link.Host();
    link.ToString();
    link.ToLogString();
  });
  DeepLinkInfo::ParseQuery(text);
  DeepLinkInfo::ForLog(text);
  Fuzz::ExpectOnly<FormatError>([&] { LenientJson::Parse(text); });
  static const ULogPrefixer log = ULogPrefixer::Get("fuzz");
  if (const auto message = PageMessages::Read(text, log)) PageMessages::ActionOf(*message);
  return 0;
}
