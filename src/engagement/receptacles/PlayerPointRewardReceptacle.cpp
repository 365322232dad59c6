/*
 * Fades a points display in, lets rewards fly once it is shown, and fades it out after the last
 * one has landed. CollectReward queues flights until `_displaySequence` has played; that sequence
 * is kept after its end and so doubles as the mark that the display is up. FinishedCollecting
 * drops the mark and starts a delayed fade-out, which a new reward cancels.
 */
#include "engagement/receptacles/PlayerPointRewardReceptacle.h"

#include "engagement/quests/QuestRewardDisplay.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

void PlayerPointRewardReceptacle::OnEnable() {
  // Hidden first, so that the cancel below finds the display inactive and starts no fade-out.
  SceneObject::SetActive(displayCanvasGroup, false);
  CancelPendingAnimations();
}

void PlayerPointRewardReceptacle::SetZorvoPoints(qint64 points) {
  _lastSetPlayerPoints = points;
  ShowNumber(playerPointsText, points);
}

Tween PlayerPointRewardReceptacle::CreateFadeSequence(double targetAlpha, double duration) {
  const QPointer<QQuickItem> display = displayCanvasGroup;
  const bool fadesOut = qFuzzyIsNull(targetAlpha);
  return Tweens::Sequence(this)
      .Id(this)
      .Unscaled()
      .KeepAfterEnd()
      .AppendCallback([display, fadesOut] {
        // Opacity is reset only for a hidden display; one caught halfway through fading out
        // brightens from where it is.
        if (!display || fadesOut || SceneObject::IsActiveSelf(display)) return;
        display->setOpacity(0);
        SceneObject::SetActive(display, true);
      })
      .Append(Tweens::To<double>(
          this, [display] { return display ? display->opacity() : 0.0; },
          [display](double alpha) {
            if (display) display->setOpacity(alpha);
          },
          targetAlpha, duration))
      .AppendCallback([display, fadesOut] {
        if (fadesOut) SceneObject::SetActive(display, false);
      });
}

void PlayerPointRewardReceptacle::CancelPendingAnimations() {
  RewardReceptacle::CancelPendingAnimations();
  _waitingFlights.clear();
  std::exchange(_displaySequence, {}).Kill();
  std::exchange(_hideSequence, {}).Kill();
  // Created after the base class has killed this receptacle's tweens, or it would be killed with
  // them.
  if (SceneObject::IsActiveSelf(displayCanvasGroup)) _hideSequence = CreateFadeSequence(0, fadeOutDuration);
}

void PlayerPointRewardReceptacle::CollectReward(QuestRewardDisplay* reward, const QuestCompleteResult& result) {
  std::exchange(_hideSequence, {}).Kill();
  auto fly = [this, reward = QPointer(reward), result] { Fly(reward, result); };
  // Active but no longer playing means the fade-in is over, so the reward flies at once.
  if (_displaySequence.IsActive() && !_displaySequence.IsPlaying()) return fly();
  _waitingFlights.emplace_back(std::move(fly));
  if (_displaySequence.IsActive()) return;
  _displaySequence = CreateFadeSequence(1, fadeInDuration).AppendCallback([this] { StartWaitingFlights(); });
}

void PlayerPointRewardReceptacle::StartWaitingFlights() {
  // The queue is emptied before the calls, so a flight that changes it does not disturb this loop.
  for (const auto& fly : std::exchange(_waitingFlights, {})) fly();
}

void PlayerPointRewardReceptacle::Fly(const QPointer<QuestRewardDisplay>& reward, const QuestCompleteResult& result) {
  const auto add = [this](int value) { SetZorvoPoints(_lastSetPlayerPoints + value); };
  // A row rebuilt while the display faded in has taken its item along; the points still count.
  if (!reward) {
    // An amount of 0 counts as 1, just as it does when the reward is split into flyers.
    add(std::max(1, result.RewardAmount));
    // This reward never raised the pending count, so the count passed on covers just the others,
    // and the display stays while they fly.
    return FinishedCollecting(PendingRewardCount());
  }
  AnimateItemsFlyingToReceptacle(reward, result, add, [this](int pending) { FinishedCollecting(pending); });
}

void PlayerPointRewardReceptacle::FinishedCollecting(int pendingRewardCount) {
  if (pendingRewardCount > 0) return;
  std::exchange(_displaySequence, {}).Kill();
  std::exchange(_hideSequence, {}).Kill();
  _hideSequence = CreateFadeSequence(0, fadeOutDuration).Delay(delayBeforeFadingOut);
}

#include "moc_PlayerPointRewardReceptacle.cpp"
