// The base of a component that exists once and lives with its scene: it is found, never made on demand or kept.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"

/// `class Table : public SingleInstance<Table>`. An override of either hook calls the base's.
template <class T>
class SingleInstance : public Component {
 public:
  /// Null when no loaded scene has one.
  static T* Instance() {
    if (!IsCreated()) _instance = Find::OfType<T>();
    return static_cast<T*>(_instance.data());
  }

  /// Does not search.
  static bool IsCreated() { return IsLive(_instance); }

  /// Makes one on a new object in the active scene.
  static void CreateInstance() {
    _instance = SceneObject::AddComponent<T>(SceneObject::Create(FullTypeName<T>() + " (Singleton)"));
  }

 protected:
  void OnCreate() override { _instance = this; }

  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline QPointer<Component> _instance;
};
