// How screens make and destroy scene objects and components.
#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace EngineObjectExtensions {

/// At the end of the frame.
inline void SmartDestroy(QObject* object) {
  SceneObject::Destroy(object);
}

/// For a reference whose object may be gone already.
inline void SafeDestroy(const QPointer<QObject>& object) {
  if (object) SmartDestroy(object);
}

inline QQuickItem* InstantiateWithTemplateLink(QQmlComponent* source, QQuickItem* parent) {
  return Resources::Instantiate(source, parent);
}

}  // namespace EngineObjectExtensions
