// Components registered as services, found by any class or interface that they derive from.
#pragma once

#include "engine/core/Console.h"
#include "engine/scene/Component.h"

/// Callers reach it as `RootSingleton`. While the root shuts down it takes nothing in and finds nothing.
class ServiceRegistry {
 public:
  /// T is only the key for unregistering. Lookups go through the keys in the order they were first used.
  template <std::derived_from<Component> T>
  static void RegisterService(T* instance) {
    Register(typeid(T), instance);
  }

  template <std::derived_from<Component> T>
  static void UnregisterService(T* instance) {
    Unregister(typeid(T), instance);
  }

  template <class T>
  static QList<T*> LocateServices() {
    QList<T*> found;
    for (Component* service : LiveServices()) {
      if (auto* match = dynamic_cast<T*>(service)) found << match;
    }
    return found;
  }

  /// The first match, or null.
  template <class T>
  static T* LocateService() {
    const QList<T*> found = LocateServices<T>();
    if (found.size() > 1) Console::Error("multiple services satisfy the same constraint 'T'");
    return found.value(0);
  }

  template <class T>
  static bool HasService() {
    return !LocateServices<T>().isEmpty();
  }

 private:
  friend class SingletonBase;

  static void Register(const std::type_info& key, Component* instance);
  static void Unregister(const std::type_info& key, const Component* instance);
  static QList<Component*> LiveServices();
};
