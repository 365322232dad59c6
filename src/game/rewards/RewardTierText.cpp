/*
 * Destroys the object it sits on once its animation has ended.
 */
#include "game/rewards/RewardTierText.h"

#include "engine/scene/SceneObject.h"

void RewardTierText::OnAnimationDone() {
  SceneObject::Destroy(Item());
}

#include "moc_RewardTierText.cpp"
