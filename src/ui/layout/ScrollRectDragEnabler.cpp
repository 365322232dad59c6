/*
 * Size changes of the item, the view or its content lead to Refresh, which reads the view's
 * present axes, lets Allowed decide each axis, and writes the outcome back. The view is held as a
 * plain QQuickItem, so its Flickable properties and signals are reached by name. The connections
 * by name need Refresh to stay a slot without arguments.
 */
#include "ui/layout/ScrollRectDragEnabler.h"

namespace {

// The values of `Flickable.FlickableDirection`.
constexpr int kHorizontalFlick = 0x1;
constexpr int kVerticalFlick = 0x2;
// Two bits, neither shared with the horizontal or vertical flag, so testing for them can't mistake
// a fixed direction for this one.
constexpr int kAutoFlickIfNeeded = 0xc;

double Number(const QQuickItem* view, const char* property) {
  // A property that the view lacks reads as an invalid variant, which converts to 0.
  return view->property(property).toDouble();
}

QSizeF ContentOf(const QQuickItem* view) {
  return {Number(view, "contentWidth"), Number(view, "contentHeight")};
}

ScrollRectDragEnabler::Axes CurrentAxes(const QQuickItem* view) {
  const int direction = view->property("flickableDirection").toInt();
  const QSizeF content = ContentOf(view);
  // A view that isn't interactive can't be dragged along either axis, whatever its direction says.
  if (!view->property("interactive").toBool()) return {};
  // Direction 0 is Flickable's automatic mode, which permits an axis when content and view differ
  // in size, even if the content is the smaller.
  if (direction == 0) return {content.width() != view->width(), content.height() != view->height()};
  if ((direction & kAutoFlickIfNeeded) != 0)
    return {content.width() > view->width(), content.height() > view->height()};
  return {(direction & kHorizontalFlick) != 0, (direction & kVerticalFlick) != 0};
}

}  // namespace

ScrollRectDragEnabler::Axes ScrollRectDragEnabler::Allowed(QSizeF viewport, QSizeF content, Axes affected,
                                                           Axes current) {
  // The comparison is strict, so content that just fits doesn't drag: a viewport of 300 by 400
  // with content of 300 by 900 allows the vertical axis alone.
  return {
      .horizontal = affected.horizontal ? viewport.width() < content.width() : current.horizontal,
      .vertical = affected.vertical ? viewport.height() < content.height() : current.vertical,
  };
}

void ScrollRectDragEnabler::OnEnable() {
  const auto follow = [this](const QObject* sender, const char* signal) {
    _followed << connect(sender, signal, this, SLOT(Refresh()));
  };
  follow(Item(), SIGNAL(widthChanged()));
  follow(Item(), SIGNAL(heightChanged()));
  // The view is looked up at enabling, so one assigned later has its signals followed only from
  // the next enabling.
  if (scrollRect) {
    follow(scrollRect, SIGNAL(widthChanged()));
    follow(scrollRect, SIGNAL(heightChanged()));
    follow(scrollRect, SIGNAL(contentWidthChanged()));
    follow(scrollRect, SIGNAL(contentHeightChanged()));
  }
  Refresh();
}

void ScrollRectDragEnabler::OnDisable() {
  for (const auto& connection : std::exchange(_followed, {})) disconnect(connection);
}

void ScrollRectDragEnabler::Refresh() {
  if (!scrollRect) return;
  // The present axes are read before either property is written, since CurrentAxes derives them
  // from those same two properties.
  const Axes allowed =
      Allowed(scrollRect->size(), ContentOf(scrollRect), {affectHorizontal, affectVertical}, CurrentAxes(scrollRect));
  const bool any = allowed.horizontal || allowed.vertical;
  // With no axis left, the direction stays whatever it was, as no direction value means "none".
  if (any) {
    // The flags combine as bits: both axes give 1 | 2 = 3, and the vertical alone gives 2.
    scrollRect->setProperty("flickableDirection",
                            (allowed.horizontal ? kHorizontalFlick : 0) | (allowed.vertical ? kVerticalFlick : 0));
  }
  // Written on each refresh, so a view stopped because its content fitted can be dragged again
  // once the content outgrows it.
  scrollRect->setProperty("interactive", any);
}

#include "moc_ScrollRectDragEnabler.cpp"
