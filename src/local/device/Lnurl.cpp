/*
 * Turns an address into a checksummed bech32 text and back. Encode regroups the address's bytes
 * into 5-bit values, appends six checksum values and spells each value as one character of
 * kCharset. Decode runs the same steps backwards and gives nothing as soon as one fails. Both
 * compute the checksum over ExpandedPrefix followed by the data, so a change to either side must
 * be matched in the other.
 */
#include "local/device/Lnurl.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view kCharset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
constexpr std::string_view kPrefix = "lnurl";
constexpr int kChecksumLength = 6;
/// Longer than any page address that a server would put in a link.
constexpr qsizetype kLongest = 4096;

// Keeps a 30-bit remainder: each step shifts it left by five, and the five bits pushed out at the
// top choose which generators are folded back in. The order of the values therefore matters, not
// just their sum.
quint32 Polymod(const std::vector<quint8>& values) {
  constexpr std::array<quint32, 5> kGenerator{0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
  quint32 checksum = 1;
  for (const quint8 value : values) {
    const quint32 top = checksum >> 25;
    checksum = ((checksum & 0x1ffffff) << 5) ^ value;
    for (std::size_t bit = 0; bit < kGenerator.size(); ++bit) {
      if ((top >> bit) & 1) checksum ^= kGenerator[bit];
    }
  }
  return checksum;
}

// Gives the high bits of each letter, a zero, then the low five bits, 11 values in all. The letter
// 'l' is 108, which gives 3 and later 12.
std::vector<quint8> ExpandedPrefix() {
  std::vector<quint8> values;
  for (const char c : kPrefix) values.push_back(static_cast<quint8>(c >> 5));
  values.push_back(0);
  for (const char c : kPrefix) values.push_back(static_cast<quint8>(c & 31));
  return values;
}

/// Regroups bits; false when the padding left over is not zero, as for a text that was not made from bytes.
bool Regroup(const auto& from, int fromBits, int toBits, bool pads, auto& to) {
  quint32 accumulator = 0;
  int bits = 0;
  const quint32 mask = (1U << toBits) - 1;
  for (const auto value : from) {
    // The cast keeps a char above 127 from being sign-extended over the bits gathered so far.
    accumulator = (accumulator << fromBits) | static_cast<quint8>(value);
    bits += fromBits;
    while (bits >= toBits) {
      bits -= toBits;
      to.push_back(static_cast<typename std::decay_t<decltype(to)>::value_type>((accumulator >> bits) & mask));
    }
    // Drops the bits already handed out, so that the final test for zero sees only the leftover
    // ones.
    accumulator &= (1U << bits) - 1;
  }
  if (pads) {
    // The byte 255 gives 31 and leaves three bits, which are shifted up to 28. Going back, 31 and
    // 28 give 255 and two zero bits, which pass the check below.
    if (bits > 0)
      to.push_back(
          static_cast<typename std::decay_t<decltype(to)>::value_type>((accumulator << (toBits - bits)) & mask));
    return true;
  }
  return bits < fromBits && accumulator == 0;
}

}  // namespace

namespace Lnurl {

QString Encode(const QUrl& address) {
  const QByteArray bytes = address.toEncoded();
  std::vector<quint8> data;
  Regroup(bytes, 8, 5, true, data);
  std::vector<quint8> values = ExpandedPrefix();
  values.insert(values.end(), data.begin(), data.end());
  // Six zeros hold the place of the checksum. XOR with 1 then makes the finished text come out as
  // 1 in Polymod, which is what Decode tests.
  values.resize(values.size() + kChecksumLength, 0);
  const quint32 checksum = Polymod(values) ^ 1;
  for (int i = 0; i < kChecksumLength; ++i) data.push_back((checksum >> (5 * (kChecksumLength - 1 - i))) & 31);
  QString text = QString::fromLatin1(kPrefix.data(), kPrefix.size()) + '1';
  for (const quint8 value : data) text += QLatin1Char(kCharset[value]);
  return text.toUpper();
}

std::optional<QUrl> Decode(const QString& text) {
  // The lower bound of 12 characters also guarantees that the six checksum values can be cut off
  // below without reaching back into the prefix.
  if (text.size() > kLongest || text.size() < qsizetype(kPrefix.size()) + 1 + kChecksumLength) return std::nullopt;
  if (text != text.toLower() && text != text.toUpper()) return std::nullopt;
  const QString lower = text.toLower();
  if (!lower.startsWith(QLatin1String(kPrefix.data(), kPrefix.size()) + '1')) return std::nullopt;
  std::vector<quint8> values = ExpandedPrefix();
  const qsizetype dataStart = qsizetype(kPrefix.size()) + 1;
  for (qsizetype i = dataStart; i < lower.size(); ++i) {
    const char16_t c = lower[i].unicode();
    // Without the bound, narrowing to char could turn a foreign letter into a valid one: U+0171
    // would become 'q'.
    const auto position = c < 128 ? kCharset.find(static_cast<char>(c)) : std::string_view::npos;
    if (position == std::string_view::npos) return std::nullopt;
    values.push_back(static_cast<quint8>(position));
  }
  if (Polymod(values) != 1) return std::nullopt;
  const auto dataBegin = values.begin() + static_cast<std::ptrdiff_t>(ExpandedPrefix().size());
  const std::vector<quint8> data(dataBegin, values.end() - kChecksumLength);
  QByteArray bytes;
  if (!Regroup(data, 5, 8, false, bytes)) return std::nullopt;
  QUrl address = QUrl::fromEncoded(bytes, QUrl::StrictMode);
  if (!address.isValid() || address.scheme().isEmpty()) return std::nullopt;
  return address;
}

}  // namespace Lnurl
