// The tokens that the simulated phone's sign-in providers issue, and that the simulated authentication service reads:
// which account of which provider signed in. They are unsigned, since both ends stand in for services on one computer.
#pragma once

#include <QString>

#include <optional>

namespace ProviderToken {

struct Claims {
  QString providerId;
  /// The account's identifier at the provider.
  QString subject;
  QString email;
  QString name;
};

QString Issue(const Claims& claims);
/// None for a text that no simulated provider issued.
std::optional<Claims> Read(const QString& token);

}  // namespace ProviderToken
