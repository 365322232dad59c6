#include "engine/core/Owner.h"

#include <unordered_map>

namespace {

CancellationSource& AppLifetime() {
  static CancellationSource lifetime;
  return lifetime;
}

CancellationSource& LifetimeOf(const QObject* object) {
  // Shared with the connections below, because an object may outlive this function's statics.
  static const auto shared = std::make_shared<std::unordered_map<const QObject*, CancellationSource>>();
  const auto [entry, isNew] = shared->try_emplace(object);
  if (isNew) {
    QObject::connect(object, &QObject::destroyed, [lifetimes = shared, object] {
      lifetimes->at(object).Cancel();
      lifetimes->erase(object);
    });
  }
  return entry->second;
}

}  // namespace

Owner::Owner(const QObject* object)
    : Owner(object ? LifetimeOf(object).Token() : CancellationToken::Cancelled(), object) {}

Owner Owner::App() {
  return AppLifetime().Token();
}

void Owner::End(const QObject* object) {
  LifetimeOf(object).Cancel();
}

void Owner::EndApp() {
  AppLifetime().Cancel();
}
