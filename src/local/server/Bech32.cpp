#include "local/server/Bech32.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Bech32 {
namespace {

constexpr char kCharset[] = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
constexpr int kChecksumLength = 6;
constexpr int kBitsPerCharacter = 5;
constexpr int kBitsPerByte = 8;
constexpr char kSeparator = '1';

using Words = std::vector<std::uint8_t>;

std::uint32_t Polymod(const Words& values) {
  constexpr std::array<std::uint32_t, 5> kGenerator = {0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
  std::uint32_t checksum = 1;
  for (const std::uint8_t value : values) {
    const std::uint32_t top = checksum >> 25;
    checksum = ((checksum & 0x1ffffff) << 5) ^ value;
    for (std::size_t bit = 0; bit < kGenerator.size(); ++bit) {
      if ((top >> bit) & 1) checksum ^= kGenerator[bit];
    }
  }
  return checksum;
}

/// The prefix enters the checksum as its high bits, a zero, then its low bits.
Words ExpandedPrefix(const QByteArray& prefix) {
  Words expanded;
  for (const char c : prefix) expanded.push_back(static_cast<std::uint8_t>(c) >> 5);
  expanded.push_back(0);
  for (const char c : prefix) expanded.push_back(static_cast<std::uint8_t>(c) & 31);
  return expanded;
}

Words Checksum(const QByteArray& prefix, const Words& words) {
  Words values = ExpandedPrefix(prefix);
  values.insert(values.end(), words.begin(), words.end());
  values.resize(values.size() + kChecksumLength, 0);
  const std::uint32_t mod = Polymod(values) ^ 1;
  Words checksum(kChecksumLength);
  for (int i = 0; i < kChecksumLength; ++i) checksum[i] = (mod >> (kBitsPerCharacter * (kChecksumLength - 1 - i))) & 31;
  return checksum;
}

/// Regroups bits from groups of `from` to groups of `to`. Padding a last partial group with zeros is allowed only
/// when `pad` is set; otherwise the left-over bits must be fewer than `from` and zero.
std::optional<Words> Regroup(const Words& input, int from, int to, bool pad) {
  std::uint32_t accumulator = 0;
  int bits = 0;
  const std::uint32_t mask = (1u << to) - 1;
  Words output;
  for (const std::uint8_t value : input) {
    accumulator = (accumulator << from) | value;
    bits += from;
    while (bits >= to) {
      bits -= to;
      output.push_back((accumulator >> bits) & mask);
    }
  }
  if (pad) {
    if (bits > 0) output.push_back((accumulator << (to - bits)) & mask);
  } else if (bits >= from || ((accumulator << (to - bits)) & mask) != 0) {
    return std::nullopt;
  }
  return output;
}

}  // namespace

QString Encode(const QString& prefix, const QByteArray& data) {
  const QByteArray lowerPrefix = prefix.toLower().toLatin1();
  // Padded, any bytes regroup; only an unpadded regrouping can be refused.
  const Words words = *Regroup(  // NOLINT(bugprone-unchecked-optional-access)
      Words(data.begin(), data.end()), kBitsPerByte, kBitsPerCharacter, true);
  QByteArray text = lowerPrefix + kSeparator;
  for (const std::uint8_t word : words) text += kCharset[word];
  for (const std::uint8_t word : Checksum(lowerPrefix, words)) text += kCharset[word];
  return QString::fromLatin1(text);
}

std::optional<Decoded> Decode(const QString& text) {
  if (text != text.toLower() && text != text.toUpper()) return std::nullopt;
  const QString lower = text.toLower();
  const qsizetype separator = lower.lastIndexOf(kSeparator);
  if (separator < 1 || lower.size() - separator - 1 < kChecksumLength) return std::nullopt;

  const QByteArray prefix = lower.left(separator).toLatin1();
  for (const char c : prefix) {
    if (c < 33 || c > 126) return std::nullopt;
  }
  Words words;
  for (const QChar c : lower.mid(separator + 1)) {
    const char* found = c.unicode() < 128 ? std::strchr(kCharset, c.toLatin1()) : nullptr;
    if (!found || *found == '\0') return std::nullopt;
    words.push_back(static_cast<std::uint8_t>(found - kCharset));
  }
  Words checked = ExpandedPrefix(prefix);
  checked.insert(checked.end(), words.begin(), words.end());
  if (Polymod(checked) != 1) return std::nullopt;

  words.resize(words.size() - kChecksumLength);
  const auto bytes = Regroup(words, kBitsPerCharacter, kBitsPerByte, false);
  if (!bytes) return std::nullopt;
  return Decoded{QString::fromLatin1(prefix),
                 QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()))};
}

}  // namespace Bech32
