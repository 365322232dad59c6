/*
 * Runs both axis steps as one pass whenever a followed signal calls RequestLayout, and drops those
 * connections on switch-off.
 */
#include "ui/layout/SelfLayoutController.h"

#include <QScopedValueRollback>

void SelfLayoutController::RequestLayout() {
  if (!IsActiveAndEnabled() || _isLayingOut || !Item()) return;
  const QScopedValueRollback guard(_isLayingOut, true);
  // Width comes first, so the vertical step can already rely on it.
  SetLayoutHorizontal();
  SetLayoutVertical();
}

void SelfLayoutController::FollowSize(const QQuickItem* item) {
  Follow(item, &QQuickItem::widthChanged);
  Follow(item, &QQuickItem::heightChanged);
}

void SelfLayoutController::OnEnable() {
  RequestLayout();
}

void SelfLayoutController::OnDisable() {
  for (const auto& connection : std::exchange(_followed, {})) disconnect(connection);
}

#include "moc_SelfLayoutController.cpp"
