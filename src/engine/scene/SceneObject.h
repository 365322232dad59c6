// Treats any QQuickItem as a scene object: its name is `objectName`, and it is active while it is `visible`.
#pragma once

#include <QQuickItem>

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

/// In QML it carries the tag: `SceneObject.tag: "Dynamic"`.
class SceneObject : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("SceneObject only provides attached properties")
  QML_ATTACHED(SceneObject)
  Q_PROPERTY(QString tag MEMBER _tag)

 public:
  enum class Placement { KeepWorld, KeepLocal };

  /// An empty object under `parent`, or at the top of the active scene.
  static QQuickItem* Create(const QString& name, QQuickItem* parent = nullptr);

  /// The component's create hook, then its enable hook, run inside this call. `configure` sets its fields first.
  template <std::derived_from<Component> T>
  static T* AddComponent(QQuickItem* item, const std::function<void(T&)>& configure = {}) {
    auto* component = new T;
    component->setParent(item);
    if (configure) configure(*component);
    Lifecycle::Awaken({static_cast<Component*>(component)});
    return component;
  }

  /// Destroys a component, or an item with all below it, at the end of the frame. Until then nothing of it is newly
  /// enabled or started. Null is ignored.
  static void Destroy(QObject* componentOrItem) { Lifecycle::Doom(componentOrItem); }
  /// Doomed, or being destroyed now, alone or with an object above it. Null is not going.
  static bool IsGoing(const QQuickItem* item) { return Lifecycle::IsGoing(item); }

  /// Null is ignored.
  static void SetActive(QQuickItem* item, bool isActive);
  static bool IsActiveSelf(const QQuickItem* item);
  static bool IsActiveInHierarchy(const QQuickItem* item);

  static QString TagOf(const QQuickItem* item);
  static void SetTag(QQuickItem* item, const QString& tag);

  /// Use these rather than `parentItem` and `childItems`: a `SortingCanvas` draws its children elsewhere.
  /// The parent of a top-level object is its `Scene`.
  static QQuickItem* ParentOf(const QQuickItem* item);
  static QList<QQuickItem*> ChildrenOf(const QQuickItem* item);
  /// True also when the two are the same.
  static bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor);
  /// Takes the keyboard focus from the item at or below `root` that holds it, if any. Focus inside a web page is left
  /// alone: the items there are the web engine's own, and not to be touched.
  static void ClearFocusWithin(QQuickItem* root);

  /// A null parent means the top of the item's own scene. `KeepWorld` keeps position, rotation and scale on screen.
  /// QML bindings last as long as the root of the file that declares them, so a view that is to outlive its scene
  /// must be an instance of a template.
  static void SetParent(QQuickItem* item, QQuickItem* parent, Placement placement = Placement::KeepWorld);

  /// The item's transform origin (as a rule its centre) in the stage's pixels.
  static QPointF WorldPosition(const QQuickItem* item);
  static void SetWorldPosition(QQuickItem* item, QPointF position);

  static SceneObject* qmlAttachedProperties(QObject* item) { return new SceneObject(item); }

 private:
  using QObject::QObject;

  QString _tag;
};
