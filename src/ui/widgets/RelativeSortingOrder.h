// The older way to draw a canvas or renderer in front of or behind a source canvas. It still works, and says at its
// start that `SortingModifier` replaces it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SortingRenderer.h"

class RelativeSortingOrder : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SortingCanvas* sourceCanvas MEMBER sourceCanvas)
  Q_PROPERTY(SortingCanvas* targetCanvas MEMBER targetCanvas)
  Q_PROPERTY(SortingRenderer* targetRenderer MEMBER targetRenderer)
  /// Above 0 draws the target in front of the source, below 0 behind it.
  Q_PROPERTY(int relativeOrder MEMBER relativeOrder)
  Q_PROPERTY(bool applyOnStart MEMBER applyOnStart)

 public:
  QPointer<SortingCanvas> sourceCanvas;
  QPointer<SortingCanvas> targetCanvas;
  QPointer<SortingRenderer> targetRenderer;
  int relativeOrder = 0;
  bool applyOnStart = true;

  void SetSourceCanvas(SortingCanvas* canvas, bool applyImmediately);
  /// The layer of the outermost canvas around the source, and the source's own order plus `relativeOrder`.
  Q_INVOKABLE void ApplySortingChanges();

 signals:
  void sortingOrderChanged(RelativeSortingOrder* component);

 protected:
  void OnStart() override;

 private:
  Routine ApplyAtStart();
  void LogError(const QString& error) const;
};
