// Bech32, the checksummed base-32 text that carries the addresses of Lightning withdrawals.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Bech32 {

struct Decoded {
  /// Lower case.
  QString prefix;
  QByteArray data;
};

/// The prefix, "1", the data in groups of five bits and six checksum characters, all in lower case.
QString Encode(const QString& prefix, const QByteArray& data);
/// Either letter case, not both. None for a bad checksum, a stray character or padding bits that are not zero.
/// There is no limit on the length: withdrawal addresses are longer than the 90 characters of payment addresses.
std::optional<Decoded> Decode(const QString& text);

}  // namespace Bech32
