#include "messaging/chains/LenientJson.h"

#include <QRegularExpression>

#include "engine/core/Errors.h"

namespace {

/// One run of characters that JSON gives no meaning to, with no blank inside.
bool IsBareWord(const QString& text) {
  static const QRegularExpression word(R"(^[^\s{}\[\]:,"]+$)");
  return word.match(text).hasMatch();
}

}  // namespace

namespace LenientJson {

Json Parse(const QString& text) {
  const QString trimmed = text.trimmed();
  try {
    return Json::parse(trimmed.toStdString());
  } catch (const Json::exception& error) {
    if (IsBareWord(trimmed)) return trimmed.toStdString();
    throw FormatError(QString::fromUtf8(error.what()));
  }
}

}  // namespace LenientJson
