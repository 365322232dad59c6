// The oldest way to put an object's canvas or renderer on a sorting layer, from a name or from a chain of fixers
// above it. It applies once and switches itself off, and says when switched on that `SortingModifier` replaces it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SortingRenderer.h"

/// The object it sits on is the canvas or the renderer it fixes.
class SortingLayerFixer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool baseOnParent MEMBER baseOnParent)
  Q_PROPERTY(bool useParentSortingLayer MEMBER useParentSortingLayer)
  Q_PROPERTY(bool modifySortingOrder MEMBER modifySortingOrder)
  /// Added to the parent fixer's order.
  Q_PROPERTY(int sortingOrderRelative MEMBER sortingOrderRelative)
  Q_PROPERTY(SortingLayerFixer* parentFixer MEMBER parentFixer)
  Q_PROPERTY(QString layerName MEMBER layerName)

 public:
  bool baseOnParent = false;
  bool useParentSortingLayer = true;
  bool modifySortingOrder = false;
  int sortingOrderRelative = 0;
  QPointer<SortingLayerFixer> parentFixer;
  QString layerName;

  /// Sets the layer by name, and with `childrenReapplyFixes` applies every fixer on and below this object again.
  void Override(const QString& overrideLayerName, bool childrenReapplyFixes);
  /// Sets the layer by name and the order outright.
  void Override(const QString& overrideLayerName, int newSortingOrder);
  void ApplyLayerFix();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  using Chain = QList<const SortingLayerFixer*>;

  SortingRenderer* OwnRenderer() const;
  /// A canvas that is not a renderer.
  SortingCanvas* OwnCanvas() const;
  QString OwnLayerName() const;
  int OwnOrder() const;
  QString ParentLayerName() const;
  int FixedOrder(Chain chain) const;
  const SortingLayerFixer* Follow(const SortingLayerFixer* next, Chain& chain) const;
  void LogError(const QString& error) const;
};
