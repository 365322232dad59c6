// The reward platform's persistent object: it carries the platform's camera, and screens look below it for a canvas.
#pragma once

#include "framework/lifetime/Singleton.h"

class GameSdk : public Singleton<GameSdk> {
  Q_OBJECT
  QML_ELEMENT
  /// Children that stay in the scene when the rest becomes persistent.
  Q_PROPERTY(QQmlListProperty<QQuickItem> exceptions READ Exceptions)
  Q_PROPERTY(QQuickItem* camera MEMBER _camera)

 public:
  QQuickItem* Camera() const { return _camera; }
  /// True when the component is on this object or below it.
  bool IsOwner(const Component& component) const { return SceneObject::IsWithin(component.Item(), Item()); }

 protected:
  void OnCreate() override;

 private:
  QQmlListProperty<QQuickItem> Exceptions() { return {this, &_exceptions}; }

  QList<QQuickItem*> _exceptions;
  QPointer<QQuickItem> _camera;
};
