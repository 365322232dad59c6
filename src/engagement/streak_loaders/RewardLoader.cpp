/*
 * Holds one item handle and the reward type it was loaded for. `SetupAsync` sets the held item up
 * again when the type matches; otherwise it releases the item and instantiates another. The
 * overload without a template takes one from the theme and forwards to the full one.
 */
#include "engagement/streak_loaders/RewardLoader.h"

#include "engagement/streaks/StreakTheme.h"
#include "framework/assets/AddressableHelper.h"
#include "ui/extensions/SceneObjectExtensions.h"
#include "ui/extensions/TransformExtensions.h"

StreakTheme* RewardLoader::Theme() const {
  return theme ? theme.data() : StreakTheme::Retrieve();
}

Task<QPointer<QuestRewardDisplay>> RewardLoader::SetupAsync(DisplayContext context, RewardType rewardType,
                                                            int rewardAmount) {
  StreakTheme* look = Theme();
  // This overload is no coroutine: a missing theme throws from the call itself, before there is a
  // task.
  if (!look) throw InvalidOperationError("no streak theme");
  return SetupAsync(look->GetQuestRewardTemplateRef(rewardType), context, rewardType, rewardAmount);
}

Task<QPointer<QuestRewardDisplay>> RewardLoader::SetupAsync(ComponentReference<QuestRewardDisplay> assetRef,
                                                            DisplayContext context, RewardType rewardType,
                                                            int rewardAmount) {
  if (_rewardItem.IsValid() && _loadedRewardType == rewardType) {
    // The item is reused even when another template is asked for: the type decides.
    const QPointer<QuestRewardDisplay> existing = co_await _rewardItem.GetTask();
    if (!existing) throw CancelledError("the reward item has gone");
    existing->Setup(assetRef, context, rewardAmount);
    co_return existing;
  }

  _rewardItem.Release();
  _rewardItem = AddressableHelper::InstantiateAsyncT<QuestRewardDisplay>(assetRef, questRewardContainer, false);
  // Recorded with the handle, before the wait. A request for the same type with amount 100 after
  // one with 50 then keeps the item and only changes its setup.
  _loadedRewardType = rewardType;
  // Should this loader go meanwhile, the coroutine ends here, cancelled, and `OnDestroy` has released the item.
  const QPointer<QuestRewardDisplay> item = co_await _rewardItem.GetTask();
  // The load can succeed and the item still be destroyed before this point, which leaves the
  // pointer null.
  if (!item) throw CancelledError("the reward item has gone");

  if (disableSortingLayerOverride) item->SetOverrideSortingOrder(false);
  item->Setup(assetRef, context, rewardAmount);
  // Placeholders stay until the real item is there and set up.
  TransformExtensions::DestroyPlaceholderChildren(questRewardContainer);
  if (questRewardContainer) {
    // The item and its descendants take the container's layer.
    SceneObjectExtensions::SetLayerRecursively(item->Item(), SceneObjectExtensions::LayerOf(questRewardContainer));
  }
  co_return item;
}

void RewardLoader::OnDestroy() {
  _rewardItem.Release();
}

#include "moc_RewardLoader.cpp"
