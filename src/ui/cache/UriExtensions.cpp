/*
 * Rewrites an address's query with one parameter set. The query is split into an ordered list of
 * names with their values, the wanted entry is replaced or appended, and the whole list is encoded
 * again. Parameters that were not touched may therefore change their spelling, though not their
 * order.
 */
#include "ui/cache/UriExtensions.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

#include "engine/core/Errors.h"

namespace {

/// A name of none is a pair without "=": it is written back as "=" and its value.
struct Parameter {
  std::optional<QString> name;
  QStringList values;
};

QString DecodeHtmlReferences(const QString& text) {
  static const QRegularExpression kReference("&(#[0-9]+|#[xX][0-9a-fA-F]+|amp|lt|gt|quot|apos);");
  QString decoded;
  qsizetype at = 0;
  // One pass over the source text, so decoded output is not decoded again: "&amp;lt;" becomes
  // "&lt;", not "<".
  for (auto matches = kReference.globalMatch(text); matches.hasNext();) {
    const auto match = matches.next();
    decoded += text.mid(at, match.capturedStart() - at);
    const QString name = match.captured(1);
    if (name.startsWith('#')) {
      const bool isHex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      bool ok = false;
      const uint code = isHex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
      const auto character = static_cast<char32_t>(code);
      // A number too large for Unicode leaves the reference as written: "&#65;" gives "A", but
      // "&#x110000;" stays.
      decoded += ok && code <= 0x10FFFF ? QString::fromUcs4(&character, 1) : match.captured();
    } else {
      static const QHash<QString, QString> kNamed = {
          {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
      decoded += kNamed.value(name);
    }
    at = match.capturedEnd();
  }
  return decoded + text.mid(at);
}

QString FormDecode(QString text) {
  // Must come before percent-decoding, or an escaped plus would turn into a space: "a+b%2Bc" gives
  // "a b+c".
  text.replace('+', ' ');
  return QUrl::fromPercentEncoding(text.toUtf8());
}

std::vector<Parameter> ParseQuery(const QString& query) {
  std::vector<Parameter> parameters;
  // Decoded before the split, so "a=1&amp;b=2" yields two parameters.
  QString text = DecodeHtmlReferences(query);
  if (text.startsWith('?')) text.remove(0, 1);
  for (const QString& pair : text.split('&', Qt::SkipEmptyParts)) {
    const qsizetype equals = pair.indexOf('=');
    const std::optional<QString> name = equals < 0 ? std::nullopt : std::optional(FormDecode(pair.left(equals)));
    const QString value = FormDecode(equals < 0 ? pair : pair.mid(equals + 1));
    // Names match case-sensitively, and pairs without "=" share one entry, so "x&y" gives one
    // nameless parameter with two values.
    const auto same = std::ranges::find(parameters, name, &Parameter::name);
    if (same == parameters.end()) {
      parameters.push_back({name, {value}});
    } else {
      same->values << value;
    }
  }
  return parameters;
}

}  // namespace

namespace UriExtensions {

QUrl AddParameter(const QUrl& url, const QString& paramName, const QString& paramValue) {
  if (url.isEmpty()) throw ArgumentNullError("url");
  // Fully encoded, so that a "%26" inside a value is not taken for a separator.
  std::vector<Parameter> parameters = ParseQuery(url.query(QUrl::FullyEncoded));
  // An empty `paramName` does not match the nameless entry, since an empty string differs from no
  // value.
  if (const auto same = std::ranges::find(parameters, std::optional(paramName), &Parameter::name);
      same != parameters.end()) {
    same->values = {paramValue};
  } else {
    parameters.push_back({paramName, {paramValue}});
  }
  QStringList pairs;
  for (const Parameter& parameter : parameters) {
    // The joining comma is encoded too: "a=1&a=2" comes back as "a=1%2c2".
    pairs << FormEncode(parameter.name.value_or(QString())) + '=' + FormEncode(parameter.values.join(','));
  }
  QUrl result = url;
  result.setQuery(pairs.join('&'), QUrl::StrictMode);
  return result;
}

QString FormEncode(const QString& text) {
  static constexpr QByteArrayView kKept = "!()*-._";
  QString encoded;
  for (const char byte : text.toUtf8()) {
    const auto value = static_cast<unsigned char>(byte);
    // The unsigned value is needed because `isalnum` is undefined for negative ones; the bound
    // keeps out high bytes that a locale may count as letters.
    if ((std::isalnum(value) != 0 && value < 0x80) || kKept.contains(byte)) {
      encoded += QChar(value);
    } else if (byte == ' ') {
      encoded += '+';
    } else {
      // Two lower-case digits with a leading zero: a line feed gives "%0a", "é" gives "%c3%a9".
      encoded += QString("%%1").arg(value, 2, 16, QChar('0'));
    }
  }
  return encoded;
}

}  // namespace UriExtensions
