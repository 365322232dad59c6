/*
 * Turns repeated show and hide requests into at most one pending wait, which ends with the panel
 * being activated.
 */
#include "shell/crosspromotion/CrossPromotionContainer.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "shell/crosspromotion/CrossPromotionCheck.h"

void CrossPromotionContainer::OnCreate() {
  _crossPromotionCheck = CrossPromotionCheck::Instance();
  SceneObject::SetActive(Container, false);
}

void CrossPromotionContainer::Show(bool active) {
  if (!active) {
    _waitingToShow = false;
    // Ends a pending wait, which would otherwise bring the panel up after it was hidden.
    StopAllRoutines();
    SceneObject::SetActive(Container, false);
    return;
  }
  // Stays set after the panel has appeared, until the next Show(false).
  if (_waitingToShow) return;
  _waitingToShow = true;
  StartRoutine(ShowWhenVideosReady());
}

Routine CrossPromotionContainer::ShowWhenVideosReady() {
  co_await Wait::Until([this] {
    return _crossPromotionCheck && _crossPromotionCheck->VideosReady() && !_crossPromotionCheck->VideoList().empty();
  });
  SceneObject::SetActive(Container, true);
}

#include "moc_CrossPromotionContainer.cpp"
