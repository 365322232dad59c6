/*
 * Keeps a wait going while a watched animator layer is still short of the end of its clip, and
 * calls the finish callback once when none is.
 */
#include "framework/waits/WaitWhileAnimating.h"

#include <bit>

#include "engine/scene/SceneObject.h"
#include "framework/waits/YieldInstructionExtensions.h"

WaitWhileAnimating::WaitWhileAnimating(Animator* animator, int animationLayerMask, bool waitAtLeastOneFrame,
                                       std::function<void()> onFinished)
    : _animator(animator),
      _animationLayerMask(static_cast<unsigned>(animationLayerMask)),
      _animatorLayerCount(animator ? animator->LayerCount() : 0),
      _waitAtLeastOneFrame(waitAtLeastOneFrame),
      _onFinished(std::move(onFinished)) {}

bool WaitWhileAnimating::KeepWaiting() {
  // The first query spends the flag and waits without looking at the layers.
  if (std::exchange(_waitAtLeastOneFrame, false) || IsAnyWatchedLayerPlaying()) return true;
  // Taken out before the call, so a later query cannot run it again.
  if (const auto onFinished = std::exchange(_onFinished, {})) onFinished();
  return false;
}

bool WaitWhileAnimating::IsAnyWatchedLayerPlaying() const {
  if (!IsLive(_animator) || !SceneObject::IsActiveInHierarchy(_animator->Item())) return false;
  for (int layer = 0; layer < _animatorLayerCount; ++layer) {
    // Bit n stands for layer n: a mask of 5 watches layers 0 and 2, and -1, with all bits set,
    // watches every layer.
    const bool isWatched = (_animationLayerMask & std::rotl(1U, layer)) != 0;
    if (isWatched && AnimatorExtensions::IsPlaying(_animator, layer)) return true;
  }
  return false;
}

bool AnimatorExtensions::IsPlaying(const Animator* animator, int animationLayer) {
  return IsLive(animator) && animator->NormalizedTime(animationLayer) < 1;
}

Task<> AnimatorExtensions::WaitForAnimationAsync(Animator* animator, int animationLayerMask, bool waitAtLeastOneFrame) {
  return YieldInstructionExtensions::AsTaskAsync(WaitWhileAnimating(animator, animationLayerMask, waitAtLeastOneFrame));
}
