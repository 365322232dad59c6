/*
 * Stores services in one list for each key and hands out the live ones for the templates in the
 * header to match by type.
 */
#include "framework/lifetime/ServiceRegistry.h"

#include <typeindex>

#include "framework/lifetime/RootSingleton.h"

namespace {

struct ServiceList {
  std::type_index key;
  std::vector<QPointer<Component>> components;
};

// A vector and not a map, since lookups depend on the order in which keys were first used. A list
// that becomes empty keeps its place.
std::vector<ServiceList>& Services() {
  static std::vector<ServiceList> services;
  return services;
}

// The pointer is good only until a list is added, which may move them all. Register therefore
// looks the key up again after adding one.
ServiceList* ListUnder(std::type_index key) {
  const auto found = std::ranges::find(Services(), key, &ServiceList::key);
  return found == Services().end() ? nullptr : &*found;
}

}  // namespace

void ServiceRegistry::Register(const std::type_info& key, Component* instance) {
  if (RootSingleton::IsShuttingDown()) return;
  if (!ListUnder(key)) Services().push_back({.key = key});
  ListUnder(key)->components.emplace_back(instance);
}

void ServiceRegistry::Unregister(const std::type_info& key, const Component* instance) {
  ServiceList* list = ListUnder(key);
  if (list && std::erase(list->components, instance) > 0) return;
  Console::Error(Format("tried to unregister {0}, but it wasn't found in registered services", ShortTypeName(key)));
}

QList<Component*> ServiceRegistry::LiveServices() {
  if (RootSingleton::IsShuttingDown()) return {};
  QList<Component*> live;
  // Components destroyed without being unregistered are skipped here.
  for (const ServiceList& list : Services()) std::ranges::copy_if(list.components, std::back_inserter(live), IsLive);
  return live;
}
