/*
 * Keeps track of the one stage and fits its fixed logical size into the window, deriving scale,
 * position and raster density together.
 */
#include "engine/scene/Stage.h"

#include <QPointer>

#include <cmath>

namespace {

/// The ratio moves in steps, so that dragging the window's edge does not rasterise all art at every pixel.
constexpr double kPixelRatioStep = 0.125;

QPointer<Stage>& TheStage() {
  static QPointer<Stage> stage;
  return stage;
}

}  // namespace

Stage::Stage(QQuickItem* parent) : QQuickItem(parent) {
  TheStage() = this;
  setSize(kSize);
  setTransformOrigin(TopLeft);
  setClip(true);
}

Stage* Stage::Get() {
  return TheStage();
}

Stage* Stage::create(QQmlEngine*, QJSEngine*) {
  // Without this the QML engine would take ownership of the singleton that create returns and
  // could delete it.
  QQmlEngine::setObjectOwnership(Get(), QQmlEngine::CppOwnership);
  return Get();
}

void Stage::SetSafeArea(const QRectF& safeArea) {
  if (std::exchange(_safeArea, safeArea) != safeArea) emit safeAreaChanged();
}

void Stage::FitInto(QSizeF window, double devicePixelRatio) {
  if (window.isEmpty()) return;
  // For a 1080 x 2400 window this gives 1080 x 1920, so the scale is 2 and the stage sits 240
  // down.
  const QSizeF fitted = kSize.scaled(window, Qt::KeepAspectRatio);
  setScale(fitted.width() / kSize.width());
  setPosition(QPoint(qRound((window.width() - fitted.width()) / 2), qRound((window.height() - fitted.height()) / 2)));

  // Rounds up, so art is not rasterised below the density needed: 0.7 becomes 0.75.
  const double pixelRatio = std::ceil(scale() * devicePixelRatio / kPixelRatioStep) * kPixelRatioStep;
  if (std::exchange(_pixelRatio, pixelRatio) != pixelRatio) emit pixelRatioChanged();
}

#include "moc_Stage.cpp"
