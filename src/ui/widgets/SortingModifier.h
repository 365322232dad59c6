// Places a canvas or a renderer at a sorting layer and order taken from a source (a canvas, a renderer or another
// modifier) plus a fixed offset, at its start and whenever a modifier above it reports a change.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SortingRenderer.h"

/// A source modifier lends its own source, not its result: offsets along a chain of modifiers do not add up. A chain
/// that leads back to where it began is an `InvalidOperationError`.
class SortingModifier : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool baseOnSource MEMBER baseOnSource)
  /// Used when not based on a source; empty stands for `Default`.
  Q_PROPERTY(QString layerName MEMBER layerName)
  /// The first of the three sources that is set is the one.
  Q_PROPERTY(SortingCanvas* sourceCanvas MEMBER sourceCanvas)
  Q_PROPERTY(SortingRenderer* sourceRenderer MEMBER sourceRenderer)
  Q_PROPERTY(SortingModifier* sourceModifier MEMBER sourceModifier)
  Q_PROPERTY(SortingCanvas* targetCanvas MEMBER targetCanvas)
  Q_PROPERTY(SortingRenderer* targetRenderer MEMBER targetRenderer)
  /// Applies even when the order is left alone.
  Q_PROPERTY(bool copySortingLayerFromSource MEMBER copySortingLayerFromSource)
  Q_PROPERTY(bool modifySortingOrder MEMBER modifySortingOrder)
  /// Added to the source's order.
  Q_PROPERTY(int sortingOrderModifier MEMBER sortingOrderModifier)
  /// Listens to every modifier on the objects above this one.
  Q_PROPERTY(bool reapplyIfAncestorSortingChanges MEMBER reapplyIfAncestorSortingChanges)

 public:
  bool baseOnSource = false;
  QString layerName;
  QPointer<SortingCanvas> sourceCanvas;
  QPointer<SortingRenderer> sourceRenderer;
  QPointer<SortingModifier> sourceModifier;
  QPointer<SortingCanvas> targetCanvas;
  QPointer<SortingRenderer> targetRenderer;
  bool copySortingLayerFromSource = false;
  bool modifySortingOrder = false;
  int sortingOrderModifier = 0;
  bool reapplyIfAncestorSortingChanges = false;

  Q_INVOKABLE void ApplySortingChanges();
  /// Throws `ArgumentNullError` for no canvas, and `InvalidOperationError` while a renderer or modifier is the source.
  void OverrideSourceCanvas(SortingCanvas* newSourceCanvas, bool copySortingLayer, int relativeOrder,
                            bool applyImmediately);
  /// Copies the canvas's layer unless the target canvas overrides sorting already, and keeps the offset.
  void OverrideSourceCanvas(SortingCanvas* newSourceCanvas, bool applyImmediately);

  /// The layer that `layerName` names.
  bool IsValidLayer(SortingCanvas::Layer& layerId) const;
  bool HasValidSetup() const;

  SortingCanvas::Layer GetModifiedSortingLayerId() const;
  int GetSourceAbsoluteSortingOrder() const;

 signals:
  /// After every application.
  void sortingOrderChanged(SortingModifier* modifier);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  /// The modifiers asked so far, this one first.
  using Chain = QList<const SortingModifier*>;

  SortingCanvas::Layer ModifiedLayer(Chain chain) const;
  int SourceOrder(Chain chain) const;
  const SortingModifier& Follow(const SortingModifier& next, Chain& chain) const;
  Routine ApplyAtStart();
  void LogError(const QString& error) const;

  int _cachedInitialSortingOrder = 0;
  QList<QMetaObject::Connection> _ancestorListeners;
};
