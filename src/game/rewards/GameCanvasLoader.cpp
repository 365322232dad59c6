#include "game/rewards/GameCanvasLoader.h"

#include "engine/core/Console.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/rewards/PointsAnimation.h"

namespace {

QPointer<QQuickItem>& TheCanvas() {
  static QPointer<QQuickItem> canvas;
  return canvas;
}

}  // namespace

QQuickItem* GameCanvasLoader::Canvas() {
  return TheCanvas();
}

void GameCanvasLoader::OnCreate() {
  if (TheCanvas()) return;
  QQmlComponent* source = Resources::LoadTemplate(kTemplate);
  // Made inside the persistent scene, so that its singletons find themselves at home as they are created.
  TheCanvas() = source ? Resources::Instantiate(source, Scenes::Persistent()) : nullptr;
  if (!TheCanvas()) return Console::Error("GameCanvasLoader: the game's overlay could not be made", this);
  TheCanvas()->setObjectName(PointsAnimation::kCanvasName);
}

#include "moc_GameCanvasLoader.cpp"
