/*
 * Joins a request's values into one text, appends a uid and a constant, hashes the result and
 * compares it with the request's "sig". FieldsText decides both whether a request can be signed
 * and what its text is; SignedText and Check share it, so they cannot disagree. Any difference in
 * key order or number format changes the hash, hence the care over both.
 */
#include "local/server/RequestSignature.h"

#include <sodium.h>

#include <QCryptographicHash>

#include <algorithm>
#include <charconv>

namespace RequestSignature {
namespace {

constexpr auto kSignatureKey = "sig";
/// As many significant digits as a double reliably holds, like printf's "%.15g" in the C locale.
constexpr int kSignificantDigits = 15;

/// Ordinal order of the texts' UTF-16 code units.
std::vector<std::string> SortedKeys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  // Comparing the std::strings would order by UTF-8 bytes, which differs from UTF-16 order for
  // characters beyond U+FFFF: their surrogates start at D800, below U+E000.
  std::ranges::sort(keys, [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseSensitive) < 0;
  });
  return keys;
}

QString FloatText(double value) {
  // to_chars ignores the locale; 1.0 becomes "1" and 0.1 becomes "0.1". Fifteen digits with sign,
  // point and exponent fit well into 64 characters.
  std::array<char, 64> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                     kSignificantDigits);
  return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

/// False when the value cannot be signed.
bool AppendValue(const Json& value, QString& text) {
  switch (value.type()) {
    case Json::value_t::string: text += QString::fromStdString(value.get<std::string>()); return true;
    case Json::value_t::number_integer: text += QString::number(value.get<std::int64_t>()); return true;
    case Json::value_t::number_unsigned: text += QString::number(value.get<std::uint64_t>()); return true;
    case Json::value_t::number_float: text += FloatText(value.get<double>()); return true;
    // Capitalised, unlike JSON's own true and false; the spelling is part of the hashed text.
    case Json::value_t::boolean: text += value.get<bool>() ? "True" : "False"; return true;
    case Json::value_t::object:
      // A map adds its texts without their keys, and a null inside it adds nothing, while a null
      // directly in the request reaches the default case and fails.
      for (const std::string& key : SortedKeys(value)) {
        const Json& inner = value.at(key);
        if (inner.is_string()) {
          text += QString::fromStdString(inner.get<std::string>());
        } else if (!inner.is_null()) {
          return false;
        }
      }
      return true;
    default: return false;
  }
}

/// The request's fields in key order, each as its text; none when one of them cannot be signed.
std::optional<QString> FieldsText(const Json& request) {
  if (!request.is_object()) return std::nullopt;
  QString text;
  for (const std::string& key : SortedKeys(request)) {
    if (key != kSignatureKey && !AppendValue(request.at(key), text)) return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<QString> SignedText(const Json& request, const QString& uid, const QString& constant) {
  const auto fields = FieldsText(request);
  if (!fields) return std::nullopt;
  return *fields + uid + constant;
}

QString Hash(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

Verdict Check(const Json& request, const QStringList& acceptedUids, const QString& constant) {
  const auto fields = FieldsText(request);
  if (!fields) return Verdict::Unsignable;
  // The contains test has to come first, because operator[] on a const object requires the key to
  // exist.
  if (!request.contains(kSignatureKey) || !request[kSignatureKey].is_string()) return Verdict::Forged;
  const QByteArray given = QByteArray::fromStdString(request[kSignatureKey].get<std::string>());
  for (const QString& uid : acceptedUids) {
    const QByteArray expected = Hash(*fields + uid + constant).toLatin1();
    // sodium_memcmp takes one length for both sides, so the sizes are compared first. Its running
    // time does not tell where the bytes differ.
    if (given.size() == expected.size() && sodium_memcmp(given.constData(), expected.constData(), given.size()) == 0) {
      return Verdict::Valid;
    }
  }
  return Verdict::Forged;
}

}  // namespace RequestSignature
