/*
 * Lays the content's children side by side and slides the view's `contentX` between them.
 * `NextPage` and the release of a swipe both go through `GoToPage`, which records the move that
 * `OnUpdate` then eases over several frames. A `_moveTime` below 0 means that no move is under
 * way. The current page changes as a move begins, not when it settles.
 */
#include "ui/widgets/PagedScroll.h"

#include <QEasingCurve>

#include "engine/time/Time.h"

void PagedScroll::OnEnable() {
  // The kept connection stops a second enabling from connecting the slot twice.
  if (!View || _dragging) return;
  _dragging = connect(View, SIGNAL(draggingChanged()), this, SLOT(OnDraggingChanged()));
}

void PagedScroll::Init() {
  _pages.clear();
  const double width = PageWidth();
  if (Content) {
    for (QQuickItem* page : Content->childItems()) {
      page->setX(width * _pages.size());
      page->setWidth(width);
      page->setHeight(View ? View->height() : page->height());
      _pages.append(page);
    }
    Content->setWidth(width * _pages.size());
  }
  if (View) View->setProperty("contentWidth", width * _pages.size());
  emit pageCountChanged();
  _moveTime = -1;
  SetContentX(0);
  // Set here rather than through `Select`, which would tell nobody when page 0 was already
  // current.
  _currentPage = 0;
  emit currentPageChanged();
  PageChanged.Raise(0);
}

void PagedScroll::NextPage() {
  if (_pages.isEmpty()) return;
  GoToPage((_currentPage + 1) % PageCount());
}

void PagedScroll::GoToPage(int page) {
  if (_pages.isEmpty()) return;
  page = std::clamp(page, 0, PageCount() - 1);
  _fromX = ContentX();
  _targetX = page * PageWidth();
  _moveTime = 0;
  Select(page);
}

void PagedScroll::OnUpdate() {
  if (_moveTime < 0) return;
  _moveTime += Time::Delta(TimeBase::Unscaled);
  const double progress = std::min(1.0, _moveTime / kSettleSeconds);
  SetContentX(_fromX + (_targetX - _fromX) * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress));
  if (progress >= 1) _moveTime = -1;
}

void PagedScroll::OnDraggingChanged() {
  // A new drag ends the move under way, or `OnUpdate` would pull against it.
  if (!View || View->property("dragging").toBool() || _pages.isEmpty()) {
    _moveTime = -1;
    return;
  }
  // The swipe decides at the release; no momentum carries the view past a page.
  QMetaObject::invokeMethod(View, "cancelFlick");
  // In pages: at a width of 400 on page 1, a `contentX` of 500 gives 0.25, which passes a
  // threshold of 0.2 and turns to page 2; 460 gives 0.15 and slides back.
  const double moved = ContentX() / PageWidth() - _currentPage;
  int page = _currentPage;
  if (moved > SwipeThreshold) page = _currentPage + 1;
  if (moved < -SwipeThreshold) page = _currentPage - 1;
  GoToPage(page);
}

double PagedScroll::PageWidth() const {
  return View && View->width() > 0 ? View->width() : 1;
}

double PagedScroll::ContentX() const {
  return View ? View->property("contentX").toDouble() : 0;
}

void PagedScroll::SetContentX(double x) {
  if (View) View->setProperty("contentX", x);
}

void PagedScroll::Select(int page) {
  if (page == _currentPage) return;
  _currentPage = page;
  emit currentPageChanged();
  PageChanged.Raise(page);
}

#include "moc_PagedScroll.cpp"
