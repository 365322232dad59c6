/*
 * Tells whether a bundle id is in the built-in list, or in the list that Replace has put in its
 * place.
 */
#include "data/android/MakersApps.h"

#include <optional>

#include "data/config/Constants.h"

namespace MakersApps {
namespace {

std::optional<QStringList>& Replacement() {
  static std::optional<QStringList> replacement;
  return replacement;
}

}  // namespace

bool Includes(const QString& bundleId) {
  const auto& replacement = Replacement();
  const QStringList& known = replacement ? *replacement : Constants::GameUnique::APP_BUNDLE_ID::ALL_BUNDLE_IDS();
  // An empty id never matches, even if the list holds one.
  return !bundleId.isEmpty() && known.contains(bundleId, Qt::CaseInsensitive);
}

// Replaces the whole list rather than adding to it; after an empty list, Includes is false for
// every id.
void Replace(QStringList bundleIds) {
  Replacement() = std::move(bundleIds);
}

}  // namespace MakersApps
