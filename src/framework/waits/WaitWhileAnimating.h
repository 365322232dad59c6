// Waits until the chosen layers of an animator have played their clips through.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/tasks/Wait.h"

/// An animator that is gone, or whose object is inactive, counts as finished.
class WaitWhileAnimating final : public WaitInstruction {
 public:
  static constexpr int kAllLayers = -1;

  /// The first frame's wait gives a trigger that was just set the time to take effect.
  explicit WaitWhileAnimating(Animator* animator, int animationLayerMask = kAllLayers, bool waitAtLeastOneFrame = true,
                              std::function<void()> onFinished = {});

  bool KeepWaiting() override;

 private:
  bool IsAnyWatchedLayerPlaying() const;

  QPointer<Animator> _animator;
  unsigned _animationLayerMask;
  int _animatorLayerCount;
  bool _waitAtLeastOneFrame;
  std::function<void()> _onFinished;
};

namespace AnimatorExtensions {

/// False without an animator.
bool IsPlaying(const Animator* animator, int animationLayer = 0);
Task<> WaitForAnimationAsync(Animator* animator, int animationLayerMask = WaitWhileAnimating::kAllLayers,
                             bool waitAtLeastOneFrame = true);

}  // namespace AnimatorExtensions
