/*
 * Keeps the number of holds in dynamic properties of the item, so separate holders share it
 * without knowing each other. The constructor raises the count and hides the item at the first
 * hold, and `Release` lowers it and restores the item at the last. Moving hands a hold over and
 * leaves the count alone.
 */
#include "ui/extensions/HiddenWhileHeld.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace {

// The count of holds and what the first one found live on the item itself, and go with it.
constexpr auto kTransparentHolds = "hiddenWhileHeldTransparent";
constexpr auto kOpacityBeforeHolds = "hiddenWhileHeldOpacity";
constexpr auto kInactiveHolds = "hiddenWhileHeldInactive";

// Each way has its own count, so the last transparent hold restores opacity even while inactive
// holds remain.
const char* CountOf(HiddenWhileHeld::Way way) {
  return way == HiddenWhileHeld::Way::Transparent ? kTransparentHolds : kInactiveHolds;
}

int HoldsOn(const QQuickItem* item, HiddenWhileHeld::Way way) {
  return item->property(CountOf(way)).toInt();
}

}  // namespace

HiddenWhileHeld::HiddenWhileHeld(QQuickItem* item, Way way) : _item(item), _way(way) {
  if (!item) return;
  const int holds = HoldsOn(item, way);
  item->setProperty(CountOf(way), holds + 1);
  // A later hold must not record the opacity: it would read the 0 set by the first, and the item
  // would stay transparent.
  if (holds > 0) return;
  if (way == Way::Transparent) {
    item->setProperty(kOpacityBeforeHolds, item->opacity());
    item->setOpacity(0);
  } else {
    SceneObject::SetActive(item, false);
  }
}

HiddenWhileHeld::HiddenWhileHeld(HiddenWhileHeld&& other) noexcept
    : _item(std::exchange(other._item, nullptr)), _way(other._way) {}

HiddenWhileHeld& HiddenWhileHeld::operator=(HiddenWhileHeld&& other) noexcept {
  if (this != &other) {
    Release();
    _item = std::exchange(other._item, nullptr);
    _way = other._way;
  }
  return *this;
}

void HiddenWhileHeld::Release() {
  // Emptied first, so that a second call finds nothing to release.
  QQuickItem* item = std::exchange(_item, nullptr);
  if (!item) return;
  const int holds = HoldsOn(item, _way) - 1;
  item->setProperty(CountOf(_way), holds);
  if (holds > 0) return;
  if (_way == Way::Transparent) {
    item->setOpacity(item->property(kOpacityBeforeHolds).toDouble());
  } else {
    SceneObject::SetActive(item, true);
  }
}
