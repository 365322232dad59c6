// Turns a horizontal Flickable into pages that snap: a swipe or `NextPage` moves one page on, and the last wraps to
// the first.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The pages are the children of `content`, read again by `Init`, each as wide as `view`. Moves follow the engine's
/// clock.
class PagedScroll : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* view MEMBER View)
  Q_PROPERTY(QQuickItem* content MEMBER Content)
  /// How far a swipe must go, as a share of a page, to turn it.
  Q_PROPERTY(double swipeThreshold MEMBER SwipeThreshold)
  Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
  Q_PROPERTY(int pageCount READ PageCount NOTIFY pageCountChanged)

 public:
  /// The zero-based page that every paged view selects, by swipe, by `NextPage`, and once in `Init`.
  static inline Event<int> PageChanged;

  static constexpr double kSettleSeconds = 0.35;

  QPointer<QQuickItem> View;
  QPointer<QQuickItem> Content;
  double SwipeThreshold = 0.2;

  /// Lays the content's children out again and goes to the first page.
  Q_INVOKABLE void Init();
  Q_INVOKABLE void NextPage();
  Q_INVOKABLE void GoToPage(int page);

  int CurrentPage() const { return _currentPage; }
  int PageCount() const { return static_cast<int>(_pages.size()); }

 signals:
  void currentPageChanged();
  void pageCountChanged();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private slots:
  void OnDraggingChanged();

 private:
  double PageWidth() const;
  double ContentX() const;
  void SetContentX(double x);
  void Select(int page);

  QList<QPointer<QQuickItem>> _pages;
  int _currentPage = 0;
  /// Where a move that is under way goes, and where it began.
  double _targetX = 0;
  double _fromX = 0;
  double _moveTime = -1;
  QMetaObject::Connection _dragging;
};
