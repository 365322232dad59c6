/*
 * Keeps one cancellation source for the app and one for each object asked about, so that all the
 * work an object owns ends through the same source.
 */
#include "engine/core/Owner.h"

#include <unordered_map>

namespace {

CancellationSource& AppLifetime() {
  static CancellationSource lifetime;
  return lifetime;
}

CancellationSource& LifetimeOf(const QObject* object) {
  static std::unordered_map<const QObject*, CancellationSource> lifetimes;
  // A receiver of our own, so that an object which disconnects from itself does not cut this link.
  static const QObject watcher;
  // Only the first call for an object connects, so its destruction is handled once.
  const auto [entry, isNew] = lifetimes.try_emplace(object);
  if (isNew) {
    QObject::connect(object, &QObject::destroyed, &watcher, [object] {
      lifetimes.at(object).Cancel();
      // Without this, a later object at the same address would find a source that is already
      // cancelled.
      lifetimes.erase(object);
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

void Owner::Silence(const QObject* object) {
  LifetimeOf(object).MarkCancelled();
}

void Owner::End(const QObject* object) {
  LifetimeOf(object).Cancel();
}

void Owner::EndApp() {
  AppLifetime().Cancel();
}
