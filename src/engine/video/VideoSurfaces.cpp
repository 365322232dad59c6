#include "engine/video/VideoSurfaces.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"

namespace {

const QUrl kSource{"qrc:/Keltrum/engine/video/VideoSurface.qml"};

/// Owns every output, and holds those that no view shows. It is hidden, but in the window: an output taken out of
/// the window loses its link to the window's graphics. They all go with the stage, before the engine that made them.
QQuickItem& Keeper() {
  static QPointer<QQuickItem> keeper;
  if (!keeper) {
    keeper = new QQuickItem(Stage::Get());
    keeper->setObjectName("video outputs");
    keeper->setVisible(false);
  }
  return *keeper;
}

bool IsFree(const QQuickItem* output) {
  return output->parentItem() == &Keeper() || !output->parentItem();
}

QQuickItem* MakeOutput() {
  QQmlComponent component(Resources::Engine(), kSource);
  std::unique_ptr<QObject> made(component.create());
  auto* output = qobject_cast<QQuickItem*>(made.get());
  if (!output) throw InvalidOperationError("a video output could not be made: " + component.errorString());
  QQmlEngine::setObjectOwnership(output, QQmlEngine::CppOwnership);
  made.release()->setParent(&Keeper());
  output->setParentItem(&Keeper());
  return output;
}

/// Until the next video's first frame, not the last one's.
void Blank(QQuickItem& output) {
  if (auto* sink = output.property("videoSink").value<QVideoSink*>()) sink->setVideoFrame({});
}

}  // namespace

namespace VideoSurfaces {

QQuickItem* Lend(QQuickItem& view) {
  const auto outputs = Keeper().findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly);
  // A view that was destroyed before its player gave the output back has taken it out of the window.
  const auto free = std::ranges::find_if(outputs, IsFree);
  QQuickItem* output = free != outputs.end() ? *free : MakeOutput();
  Blank(*output);
  output->setParentItem(&view);
  return output;
}

void Return(QQuickItem* output, const QQuickItem* view) {
  if (IsShownIn(output, view)) output->setParentItem(&Keeper());
}

bool IsShownIn(const QQuickItem* output, const QQuickItem* view) {
  return output && view && output->parentItem() == view;
}

}  // namespace VideoSurfaces
