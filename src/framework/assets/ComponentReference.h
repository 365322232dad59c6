// A reference to a template whose root object carries a component of type T.
#pragma once

#include <QQuickItem>

#include "engine/scene/Find.h"
#include "framework/assets/AssetReference.h"

template <std::derived_from<Component> T>
class ComponentReference : public AssetReference {
 public:
  using AssetReference::AssetReference;

  /// A scene object with a T on it.
  bool ValidateAsset(const QObject* object) const override {
    const auto* item = qobject_cast<const QQuickItem*>(object);
    return item && Find::On<T>(const_cast<QQuickItem*>(item)) != nullptr;
  }
  /// A path alone never says what its object carries.
  bool ValidateAsset(const QString& /*path*/) const override { return false; }
};
