// The text form of a withdrawal link that Lightning wallets read: the address of its page in bech32, "LNURL1...".
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Lnurl {

/// Upper case, as such links are shown.
QString Encode(const QUrl& address);
/// The address that the text names, in either letter case but not mixed; none for anything else, a damaged checksum
/// included.
std::optional<QUrl> Decode(const QString& text);

}  // namespace Lnurl
