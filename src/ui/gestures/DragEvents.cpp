#include "ui/gestures/DragEvents.h"

#include "engine/scene/Find.h"
#include "ui/gestures/IDragHandler.h"
#include "ui/gestures/ScrollViewDrag.h"

namespace {

/// Those that are switched off hear nothing.
QList<IDragHandler*> HandlersOn(QQuickItem* item) {
  QList<IDragHandler*> handlers = Find::AllOn<IDragHandler>({item});
  handlers.removeIf([](IDragHandler* handler) { return !dynamic_cast<Component*>(handler)->IsActiveAndEnabled(); });
  return handlers;
}

}  // namespace

namespace DragEvents {

bool Handles(QQuickItem* item) {
  return item && (ScrollViewDrag::IsScrollView(item) || !HandlersOn(item).isEmpty());
}

bool Execute(QQuickItem* item, DragPhase phase, PointerEventData& eventData) {
  if (!item) return false;
  bool handled = false;
  // The scroll view first, as its own handling comes before what was added to it.
  if (ScrollViewDrag::IsScrollView(item)) {
    ScrollViewDrag::Handle(item, phase, eventData);
    handled = true;
  }
  for (IDragHandler* handler : HandlersOn(item)) {
    handler->Handle(phase, eventData);
    handled = true;
  }
  return handled;
}

QQuickItem* ExecuteHierarchy(QQuickItem* item, DragPhase phase, PointerEventData& eventData) {
  for (; item; item = SceneObject::ParentOf(item)) {
    if (Execute(item, phase, eventData)) return item;
  }
  return nullptr;
}

}  // namespace DragEvents
