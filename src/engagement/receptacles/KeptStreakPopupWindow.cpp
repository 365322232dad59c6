/*
 * Lays a pop-up over the streak window, keeps it at the window's size, and removes it when its
 * fade-out ends. Setup has to come first, since it stores the receptacle and the result that
 * FadeOutFinished reads. The receptacle is held weakly, so both window signals may carry null.
 */
#include "engagement/receptacles/KeptStreakPopupWindow.h"

#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SortingCanvas.h"
#include "ui/materials/FloatTweenForImage.h"
#include "ui/widgets/SortingModifier.h"

namespace {

SortingCanvas* OutermostCanvasAbove(QQuickItem* item) {
  SortingCanvas* outermost = nullptr;
  // Starts at the parent, so the pop-up's own canvas does not count, and goes on to the root, so
  // the last match is the outermost one.
  for (item = SceneObject::ParentOf(item); item; item = SceneObject::ParentOf(item)) {
    if (auto* canvas = qobject_cast<SortingCanvas*>(item)) outermost = canvas;
  }
  return outermost;
}

}  // namespace

void KeptStreakPopupWindow::Setup(QQuickItem* streakWindow, StreakTokenRewardReceptacle* rewardReceptacle,
                                  const QuestCompleteResult& rewardContext) {
  if (!streakWindow) throw ArgumentNullError("streakWindow");
  _owningReceptacle = rewardReceptacle;
  _rewardContext = rewardContext;
  // Parenting comes before the canvas search, which walks up from the new parent.
  SceneObject::SetParent(Item(), streakWindow, SceneObject::Placement::KeepLocal);
  StretchOver(streakWindow);
  if (SortingCanvas* canvas = OutermostCanvasAbove(Item()); canvas && sortingModifier) {
    sortingModifier->OverrideSourceCanvas(canvas, true);
  }
  emit onWindowAppeared(_owningReceptacle);
}

void KeptStreakPopupWindow::StretchOver(QQuickItem* window) {
  QQuickItem* popup = Item();
  popup->setPosition({});
  popup->setSize(window->size());
  // A repeated Setup may bring another window; without this the pop-up would go on following the
  // old one too.
  disconnect(_followWidth);
  disconnect(_followHeight);
  // The pop-up is the connection's context object, so the connection ends with it and the captured
  // pointer is not used afterwards.
  _followWidth =
      connect(window, &QQuickItem::widthChanged, popup, [popup, window] { popup->setWidth(window->width()); });
  _followHeight =
      connect(window, &QQuickItem::heightChanged, popup, [popup, window] { popup->setHeight(window->height()); });
}

void KeptStreakPopupWindow::BeginDissolve() {
  if (dissolveEffect) dissolveEffect->SetEnabled(true);
}

void KeptStreakPopupWindow::FadeOutFinished() {
  // The pop-up goes even when a listener fails, or it would cover the window for good.
  const auto destroy = qScopeGuard([this] { SceneObject::Destroy(Item()); });
  if (_owningReceptacle && _rewardContext.Maxed &&
      _rewardContext.Reward == IndividualQuestConfig::RewardType::KeepStreak) {
    _owningReceptacle->ShowMaxTokenAnimation();
  }
  emit onWindowDisappeared(_owningReceptacle);
}

#include "moc_KeptStreakPopupWindow.cpp"
