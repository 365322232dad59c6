/*
 * Shifts the world item at start and again whenever the safe area changes.
 */
#include "game/table/CameraPositionAdjuster.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "game/table/World.h"

void CameraPositionAdjuster::OnStart() {
  connect(Stage::Get(), &Stage::safeAreaChanged, this, [this] { Console::Guarded([this] { AdjustPosition(); }); });
  AdjustPosition();
}

void CameraPositionAdjuster::AdjustPosition() {
  const double height = Stage::Get()->SafeArea().top() / World::kPixelsPerUnit;
  // Raising the camera by some height looks the same as moving the world by the opposite amount,
  // hence the minus.
  SceneObject::SetWorldPosition(_world, Stage::Get()->boundingRect().center() - World::ToPixels({0, height}));
  // Raised after the move, so that listeners find the world in its new place.
  AdjustmentMade.Raise();
  Console::Log(
      Format("CameraPositionAdjuster: set camera position to {0} (safe area adjustment)", Format("(0, {0})", height)));
}

#include "moc_CameraPositionAdjuster.cpp"
