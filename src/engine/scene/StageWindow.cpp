#include "engine/scene/StageWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "engine/Application.h"
#include "engine/scene/Cover.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"

namespace {

/// Leaves room for the title bar on a display that is too low for the stage.
constexpr double kLargestShareOfDisplay = 0.92;

}  // namespace

StageWindow::StageWindow() : _stage(new Stage(contentItem())) {
  setTitle(QGuiApplication::applicationDisplayName());
  setColor(Qt::black);
  setMinimumSize((Stage::kSize / 3).toSize());
  const QSizeF room = QSizeF(screen()->availableSize()) * kLargestShareOfDisplay;
  resize(Stage::kSize.scaled(room.boundedTo(Stage::kSize), Qt::KeepAspectRatio).toSize());
  Fit();

  connect(this, &QWindow::screenChanged, this, &StageWindow::Fit);
  connect(this, &QWindow::windowStateChanged, this, &StageWindow::FollowState);
  // Layouts settle just before a frame is drawn, and may move a canvas.
  connect(this, &QQuickWindow::afterAnimating, &SortingCanvas::FollowAll);
  // Last, once layouts have settled, so that a layer is drawn again in the very picture in which its cover moves off.
  connect(this, &QQuickWindow::beforeSynchronizing, this, [this] { Cover::LeaveOutConcealed(*_stage); });
}

void StageWindow::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  Fit();
}

void StageWindow::Fit() {
  _stage->FitInto(size(), devicePixelRatio());
}

void StageWindow::FollowState(Qt::WindowState state) {
  const bool isMinimised = state == Qt::WindowMinimized;
  if (std::exchange(_isMinimised, isMinimised) == isMinimised) return;
  if (isMinimised) {
    Application::SetFocus(false);
    Application::SetPaused(true);
  } else {
    Application::SetPaused(false);
    Application::SetFocus(true);
  }
}
