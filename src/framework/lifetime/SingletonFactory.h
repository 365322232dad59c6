// The ways in which a singleton is made when no scene holds one.
#pragma once

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"

template <class T>
class ISingletonFactory {
 public:
  virtual ~ISingletonFactory() = default;

  /// The component's create hook runs inside this call. Null when it cannot be made.
  virtual T* Create() = 0;
};

/// Adds the component to a new, empty object.
template <class T>
class DefaultFactory : public ISingletonFactory<T> {
 public:
  T* Create() override {
    return SceneObject::AddComponent<T>(SceneObject::Create(Format("{0} (Singleton)", FullTypeName<T>())));
  }
};

/// Instantiates a template that has the component on its root item.
template <class T>
class FromResourcesFolderFactory : public ISingletonFactory<T> {
 public:
  T* Create() override {
    QQmlComponent* source = Resources::LoadTemplate(ResourcePath());
    QQuickItem* item = source ? Resources::Instantiate(source) : nullptr;
    T* component = Find::On<T>(item);
    if (component) {
      item->setObjectName(Format("{0} (Singleton) (Resource)", FullTypeName<T>()));
    } else {
      Console::Error(Format("[Singleton] Failed to load singleton of type {0} from resources at {1}",
                            ShortTypeName<T>(), ResourcePath()));
      SceneObject::Destroy(item);
    }
    return component;
  }

 protected:
  virtual QString ResourcePath() const = 0;
};
