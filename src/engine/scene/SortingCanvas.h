// An item whose children are drawn, and take input, at a layer and order that hold across all scenes.
#pragma once

#include <QQuickItem>

class MatrixTransform;

/// Qt Quick orders only siblings, so the children live in a content item directly on the stage, which follows the
/// canvas's place, visibility and opacity. Anchor them to `parent`. What is in no canvas has layer Default, order 0.
class SortingCanvas : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Layer sortingLayer READ SortingLayer WRITE SetSortingLayer NOTIFY sortingChanged)
  Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder NOTIFY sortingChanged)
  Q_PROPERTY(bool overrideSorting READ OverridesSorting WRITE SetOverrideSorting NOTIFY sortingChanged)
  Q_PROPERTY(QQmlListProperty<QObject> contentData READ ContentData)
  Q_CLASSINFO("DefaultProperty", "contentData")

 public:
  /// From back to front. `System` is for what the phone itself puts over the app.
  enum class Layer { Default, UI, Overlay, Alert, System };
  Q_ENUM(Layer)

  /// The depth among the stage's children of a layer's content at `order`.
  static constexpr double DepthOf(Layer layer, int order = 0) {
    return static_cast<int>(layer) * kDepthPerLayer + order;
  }

  explicit SortingCanvas(QQuickItem* parent = nullptr);
  ~SortingCanvas() override;

  Layer SortingLayer() const { return _layer; }
  void SetSortingLayer(Layer layer);
  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order);
  /// When false the children are drawn in place, like those of any item.
  bool OverridesSorting() const { return _overridesSorting; }
  void SetOverrideSorting(bool overrides);

  QQuickItem* Content() const { return _content; }
  QQmlListProperty<QObject> ContentData();

  /// For the engine: brings every content item up to date with its canvas.
  static void FollowAll();

 signals:
  void sortingChanged();

 private:
  static constexpr double kDepthPerLayer = 100'000;

  void ApplySorting();
  void Follow();

  QQuickItem* _content;
  MatrixTransform* _placement;
  Layer _layer = Layer::Default;
  int _order = 0;
  bool _overridesSorting = true;
};
