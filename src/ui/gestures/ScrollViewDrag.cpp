/*
 * Moves a `Flickable` by forwarded drags through its properties and its `cancelFlick` and `flick`
 * methods. The state of a drag lives in a named child of the view, made on first need, so the
 * functions share nothing but the view itself. A begin resets that state, each step moves the
 * content and measures a velocity, and the end turns the last velocity into a flick. Steps and
 * ends without a begin do nothing, unless `SetDragging` has marked the view.
 */
#include "ui/gestures/ScrollViewDrag.h"

#include "engine/time/Time.h"

namespace {

/// Qt's values of `Flickable.flickableDirection`.
enum FlickableDirection {
  AutoFlickDirection = 0x0,
  HorizontalFlick = 0x1,
  VerticalFlick = 0x2,
  AutoFlickIfNeeded = 0xc
};

constexpr auto kStateName = "Scroll View Drag";

/// Kept on the view as a child object, so that it goes with the view.
class DragState : public QObject {
 public:
  explicit DragState(QObject* view) : QObject(view) { setObjectName(kStateName); }

  bool isDragging = false;
  QPointF velocity;
  double lastStepTime = 0;
};

DragState* FindState(const QQuickItem* view) {
  // `DragState` has no `Q_OBJECT`, so `findChild` cannot look for its type; the name finds the
  // child and the cast confirms it.
  return dynamic_cast<DragState*>(view->findChild<QObject*>(kStateName, Qt::FindDirectChildrenOnly));
}

DragState& StateOf(QQuickItem* view) {
  if (DragState* state = FindState(view)) return *state;
  // The view is the parent and deletes the state with itself. The const queries use `FindState`
  // instead, so that asking adds nothing to the view.
  return *new DragState(view);
}

double Number(const QQuickItem* view, const char* property) {
  return view->property(property).toDouble();
}

struct Axis {
  const char* position;
  const char* origin;
  const char* contentSize;
  const char* viewSize;
  const char* startMargin;
  const char* endMargin;
  int flag;
};

constexpr Axis kHorizontal{"contentX",   "originX",     "contentWidth", "width",
                           "leftMargin", "rightMargin", HorizontalFlick};
constexpr Axis kVertical{"contentY", "originY", "contentHeight", "height", "topMargin", "bottomMargin", VerticalFlick};

bool MovesAlong(const QQuickItem* view, const Axis& axis) {
  const int direction = view->property("flickableDirection").toInt();
  const double content = Number(view, axis.contentSize) + Number(view, axis.startMargin) + Number(view, axis.endMargin);
  const double size = Number(view, axis.viewSize);
  // The automatic direction is zero, which no bit test could find, so it is compared first.
  // Content of 300 in a view of 400 moves in this mode, but not in the next one, which needs
  // content larger than the view.
  if (direction == AutoFlickDirection) return content != size;
  if (direction & AutoFlickIfNeeded) return content > size;
  return (direction & axis.flag) != 0;
}

/// Moves the content against the pointer, as a finger pushes a page.
void Follow(QQuickItem* view, const Axis& axis, double pointerDelta) {
  if (pointerDelta == 0 || !MovesAlong(view, axis)) return;
  const double first = Number(view, axis.origin) - Number(view, axis.startMargin);
  // Content of 1000 in a view of 400, with no margins and origin 0, may go from 0 to 600. Content
  // of 300 would give -100, which `max` raises to 0, as `clamp` needs its lower bound not to
  // exceed its upper one.
  const double last = std::max(first, Number(view, axis.origin) + Number(view, axis.contentSize) +
                                          Number(view, axis.endMargin) - Number(view, axis.viewSize));
  view->setProperty(axis.position, std::clamp(Number(view, axis.position) - pointerDelta, first, last));
}

}  // namespace

namespace ScrollViewDrag {

bool IsScrollView(const QQuickItem* item) {
  return item && item->inherits("QQuickFlickable");
}

void OnBeginDrag(QQuickItem* view, PointerEventData& /*eventData*/) {
  QMetaObject::invokeMethod(view, "cancelFlick");
  DragState& state = StateOf(view);
  state.isDragging = true;
  state.velocity = {};
  state.lastStepTime = Time::Now(TimeBase::Real);
}

void OnDrag(QQuickItem* view, PointerEventData& eventData) {
  DragState& state = StateOf(view);
  if (!state.isDragging) return;
  Follow(view, kHorizontal, eventData.delta.x());
  Follow(view, kVertical, eventData.delta.y());
  const double now = Time::Now(TimeBase::Real);
  // A step of 12 pixels after 0.016 seconds gives 750 pixels a second. Without elapsed time there
  // is nothing to divide by, and the earlier velocity stays.
  if (const double elapsed = now - state.lastStepTime; elapsed > 0) state.velocity = eventData.delta / elapsed;
  state.lastStepTime = now;
}

void OnEndDrag(QQuickItem* view, PointerEventData& /*eventData*/) {
  DragState& state = StateOf(view);
  // A second end of the same drag stops here, so the view does not flick twice.
  if (!std::exchange(state.isDragging, false)) return;
  QPointF velocity = std::exchange(state.velocity, {});
  if (Time::Now(TimeBase::Real) - state.lastStepTime > kStaleVelocitySeconds) velocity = {};
  const double horizontal = MovesAlong(view, kHorizontal) ? velocity.x() : 0;
  // The velocity is cleared along an axis on which the view does not move, so a sideways drag on a
  // vertical list starts no flick.
  const double vertical = MovesAlong(view, kVertical) ? velocity.y() : 0;
  if (horizontal != 0 || vertical != 0) {
    QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, horizontal), Q_ARG(qreal, vertical));
  }
}

void Handle(QQuickItem* view, DragPhase phase, PointerEventData& eventData) {
  switch (phase) {
    case DragPhase::Begin: return OnBeginDrag(view, eventData);
    case DragPhase::Drag: return OnDrag(view, eventData);
    case DragPhase::End: return OnEndDrag(view, eventData);
  }
}

bool IsDragging(const QQuickItem* view) {
  const DragState* state = FindState(view);
  return state && state->isDragging;
}

void SetDragging(QQuickItem* view, bool isDragging) {
  // This changes the mark alone: it neither stops a flick nor clears the velocity, as a begin of
  // drag would.
  StateOf(view).isDragging = isDragging;
}

QPointF Velocity(const QQuickItem* view) {
  const DragState* state = FindState(view);
  return state ? state->velocity : QPointF();
}

void SetVelocity(QQuickItem* view, QPointF velocity) {
  StateOf(view).velocity = velocity;
}

}  // namespace ScrollViewDrag
