/*
 * Loads the draw mode whenever it is enabled, and saves and announces it when the player changes
 * it.
 */
#include "game/settings/DashboardSettingController.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "game/settings/DrawMode.h"
#include "shell/sound/SoundEffects.h"

bool DashboardSettingController::IsOneCard() const {
  return _howMany == DrawMode::kDRAW_ONE;
}

bool DashboardSettingController::IsThreeCards() const {
  return _howMany == DrawMode::kDRAW_THREE;
}

void DashboardSettingController::SetCardDraw(int howMany) {
  if (howMany != DrawMode::kDRAW_ONE && howMany != DrawMode::kDRAW_THREE) throw ArgumentOutOfRangeError("howMany");
  // The exchange returns the old value, so choosing the current mode again saves nothing and makes
  // no sound.
  if (std::exchange(_howMany, howMany) != howMany) OnSettingChanged();
}

void DashboardSettingController::OnEnable() {
  // Sets the field directly, because going through SetCardDraw could save the mode again and play
  // the switch sound.
  _howMany = DrawMode::Load();
  emit choiceChanged();
}

void DashboardSettingController::OnSettingChanged() {
  DrawMode::Save(_howMany);
  Console::Log(Format("changed draw mode to draw {0}", _howMany));
  emit choiceChanged();
  if (SceneObject::IsActiveInHierarchy(Item())) SoundEffects::PlayIfPresent(&SoundEffects::uiSwitch);
}

#include "moc_DashboardSettingController.cpp"
