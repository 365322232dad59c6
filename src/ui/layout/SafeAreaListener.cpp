/*
 * While enabled, the component listens to the stage's safe area and size, and Refresh turns them
 * into an Area for the subclass's ApplySafeArea. Enabling also refreshes at once, so a subclass
 * need not wait for a first change. A subclass that overrides OnEnable or OnDisable has to call
 * the base, or the connections are not made or dropped.
 */
#include "ui/layout/SafeAreaListener.h"

#include "engine/core/Console.h"
#include "engine/scene/Stage.h"

std::optional<SafeAreaListener::Area> SafeAreaListener::AreaOf(const QRectF& safeFromTopLeft, QSizeF screen) {
  // Written as negations so that NaN is refused along with zero and negative sizes, before the
  // divisions below.
  if (!(screen.width() > 0) || !(screen.height() > 0)) return std::nullopt;
  // Turns the vertical axis over: on a screen 800 high, a rectangle from 44 to 766 below the top
  // gets y = 800 - 766 = 34.
  const QRectF safe(safeFromTopLeft.x(), screen.height() - safeFromTopLeft.bottom(), safeFromTopLeft.width(),
                    safeFromTopLeft.height());
  return Area{
      .safe = safe,
      .screen = screen,
      .anchorMin = {safe.x() / screen.width(), safe.y() / screen.height()},
      .anchorMax = {safe.right() / screen.width(), (safe.y() + safe.height()) / screen.height()},
  };
}

QQuickItem* SafeAreaListener::Panel() const {
  return _panel ? _panel.data() : Item();
}

void SafeAreaListener::Anchor(QQuickItem* panel, QPointF anchorMin, QPointF anchorMax) {
  const QQuickItem* parent = panel ? panel->parentItem() : nullptr;
  if (!parent) return;
  const QSizeF whole = parent->size();
  panel->setX(anchorMin.x() * whole.width());
  // Item positions count downwards, so the upper anchor sets y: 0.945 on a parent 800 high gives
  // 0.055 * 800 = 44.
  panel->setY((1 - anchorMax.y()) * whole.height());
  panel->setSize({(anchorMax.x() - anchorMin.x()) * whole.width(), (anchorMax.y() - anchorMin.y()) * whole.height()});
}

void SafeAreaListener::OnEnable() {
  Stage* stage = Stage::Get();
  // Without a stage nothing is connected, so the next try comes only with the next enabling.
  if (!stage) return;
  _stage << connect(stage, &Stage::safeAreaChanged, this, &SafeAreaListener::Refresh)
         << connect(stage, &QQuickItem::widthChanged, this, &SafeAreaListener::Refresh)
         << connect(stage, &QQuickItem::heightChanged, this, &SafeAreaListener::Refresh);
  Refresh();
}

void SafeAreaListener::OnDisable() {
  // The list is emptied as it is read, so enabling again starts with no stale connections.
  for (const auto& connection : std::exchange(_stage, {})) disconnect(connection);
}

void SafeAreaListener::Refresh() {
  const Stage* stage = Stage::Get();
  if (!stage || !Panel()) return;
  // A signal calls this, so an error of the step would otherwise leave through Qt's event loop.
  if (const auto area = AreaOf(stage->SafeArea(), stage->size())) Console::Guarded([&] { ApplySafeArea(*area); });
}

#include "moc_SafeAreaListener.cpp"
