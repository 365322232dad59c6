// The persistent object under which the singletons hang, with the service registry and the links between singletons.
#pragma once

#include "framework/lifetime/Singleton.h"

class RootSingleton : public Singleton<RootSingleton>, public ServiceRegistry {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// From now on, creating a `To` creates a `Linked` too. Links are followed depth first, in the order they were made.
  template <std::derived_from<SingletonBase> Linked, std::derived_from<SingletonBase> To>
  static void Link() {
    AddLink(typeid(To), [] { Linked::Instance(); });
  }

 private:
  friend class SingletonBase;

  static void AddLink(const std::type_info& to, void (*createLinked)());
  static void CreateLinkedSingletonsFor(const std::type_info& type);
  static bool IsPersistent(const SingletonBase& instance);
  static void MakePersistent(SingletonBase& instance);
};
