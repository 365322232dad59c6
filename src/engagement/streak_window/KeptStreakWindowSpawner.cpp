/*
 * Creates the kept-streak pop-up on the streak window's canvas when a reward ends. It works in two
 * steps that share the stored quest result: SetRewardContext must come first, and Spawn then reads
 * that result to decide whether a pop-up is due. Spawn finds the window by walking up from the
 * receptacle.
 */
#include "engagement/streak_window/KeptStreakWindowSpawner.h"

#include "engagement/receptacles/KeptStreakPopupWindow.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SortingCanvas.h"

namespace {

/// The window's own canvas; failing that, one above the window.
QQuickItem* CanvasOf(const StreakWindow& window) {
  if (window.ownCanvas) return window.ownCanvas;
  // The walk starts at the window's own item, so a canvas on the window itself is found before one
  // further up.
  for (QQuickItem* item = window.Item(); item; item = SceneObject::ParentOf(item)) {
    if (qobject_cast<SortingCanvas*>(item)) return item;
  }
  return nullptr;
}

}  // namespace

void KeptStreakWindowSpawner::SetRewardContext(const QuestCompleteResult& result) {
  _keptStreakRewardContext = result;
}

void KeptStreakWindowSpawner::Spawn(StreakTokenRewardReceptacle* rewardReceptacle) {
  if (!_keptStreakRewardContext) {
    Console::Error("No quest result for keep streak set; will not spawn");
    return;
  }
  if (_keptStreakRewardContext->Reward != IndividualQuestConfig::RewardType::KeepStreak) return;
  // A null receptacle ends in the same error as one that sits outside a streak window.
  StreakWindow* window = rewardReceptacle ? Find::InParents<StreakWindow>(rewardReceptacle->Item()) : nullptr;
  if (!window) {
    Console::Error("didn't find streak window in hierarchy!");
    return;
  }
  QQuickItem* canvas = CanvasOf(*window);
  if (!canvas) {
    Console::Error("didn't find canvas in hierarchy!");
    return;
  }
  // Window, canvas and template are all checked before anything is instantiated, so those failures
  // leave nothing on the screen.
  QQmlComponent* popupTemplate = Resources::LoadTemplate(keptStreakWindowTemplate);
  if (!popupTemplate) {
    Console::Error("no kept-streak pop-up is registered under '" + keptStreakWindowTemplate + "'");
    return;
  }
  QQuickItem* instance = Resources::Instantiate(popupTemplate, canvas);
  auto* popup = Find::On<KeptStreakPopupWindow>(instance);
  if (!popup) {
    // The instance already hangs on the canvas by now, so it has to be removed or it would stay
    // there without a component to run it.
    SceneObject::Destroy(instance);
    Console::Error("the template '" + keptStreakWindowTemplate + "' carries no KeptStreakPopupWindow");
    return;
  }
  popup->Setup(canvas, rewardReceptacle, *_keptStreakRewardContext);
}

#include "moc_KeptStreakWindowSpawner.cpp"
