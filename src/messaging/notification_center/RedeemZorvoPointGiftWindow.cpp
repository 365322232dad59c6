/*
 * Plays the redeemed points into a copy of the dashboard's balance display and then closes the
 * window. SetComplete has to come first: it stores the balances and the duration, triggers the
 * animator and hides the real display. SetUpCoinStreamAnimationEvent builds the copy and a paused
 * spray, which PlayStreamAnimation starts. The first OnParticleKilledCallback starts the count,
 * and whichever ends last, the count or the coin stream, leads to FinishOnceCounted, which fades
 * the copy out and has CloseAndDestroy called. The real display stays hidden through a held
 * object, which OnDestroy releases at the latest.
 */
#include "messaging/notification_center/RedeemZorvoPointGiftWindow.h"

#include <QEasingCurve>

#include <cmath>

#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/Formatting.h"
#include "shell/dashboard/DashboardReferences.h"
#include "shell/sound/SoundEffects.h"
#include "ui/effects/ScaleOnEventEffect.h"
#include "ui/widgets/ZorvoPointsDashboardDisplay.h"

namespace {

/// The spray swings across a little faster than the coins take to land.
constexpr double kSprayShareOfStream = 0.95;
constexpr double kSprayTurnDegrees = 90;

}  // namespace

void RedeemZorvoPointGiftWindow::SetComplete(std::optional<qint32> previousPoints, std::optional<qint32> newPoints,
                                             std::optional<float> duration) {
  _previousPoints = previousPoints;
  _newPoints = newPoints;
  // The amount is the difference of the balances, not the server's own figure: 500 before and 1500
  // after give 1000, formatted behind a plus sign. Without both balances there is nothing to
  // subtract.
  SetRedeemedPointText(previousPoints && newPoints ? "+" + Formatting::FormatZorvoPoints(*newPoints - *previousPoints)
                                                   : QString("Log in to see!"));
  _duration = duration ? *duration : defaultCoinStreamDuration;
  emit streamDurationChanged();
  if (animator) animator->SetTrigger(kActivatedTrigger);
  SetHidingRealDashboardDisplay(true);
}

void RedeemZorvoPointGiftWindow::CloseAndDestroy() {
  if (_closed) return;
  // Set before the event is raised, so a listener that calls back in here does not raise it or
  // destroy the item again.
  _closed = true;
  onWindowClosed.Raise(_playedStreamFlag);
  SceneObject::Destroy(Item());
}

void RedeemZorvoPointGiftWindow::OnDestroy() {
  // The tweens' callbacks use this window and must not run once it is gone.
  for (auto* tween : {&_coinStreamSpraySequence, &_countUp, &_closing}) {
    if (*tween) (*tween)->Kill();
  }
  // A window that goes before its copy has faded out must not leave the dashboard without its counter.
  SetHidingRealDashboardDisplay(false);
}

QString RedeemZorvoPointGiftWindow::RedeemedPointText() const {
  return redeemedPointAmountText ? redeemedPointAmountText->property("text").toString() : QString();
}

void RedeemZorvoPointGiftWindow::SetRedeemedPointText(const QString& text) {
  if (redeemedPointAmountText) redeemedPointAmountText->setProperty("text", text);
}

void RedeemZorvoPointGiftWindow::SetHidingRealDashboardDisplay(bool isHiding) {
  if (!isHiding) return _realDisplayHidden.Release();
  DashboardReferences* references = DashboardReferences::Instance();
  if (!references || !references->ZorvoPointsDisplay || _realDisplayHidden.IsHolding()) return;
  _realDisplayHidden = HiddenWhileHeld(references->ZorvoPointsDisplay->Item(), HiddenWhileHeld::Way::Inactive);
}

void RedeemZorvoPointGiftWindow::SetUpCoinStreamAnimationEvent() {
  // The container gets its size and place first, since the copy is created inside it.
  PlaceOverRealDashboardDisplay();
  if (dashboardDisplayTemplate && dashboardDisplayContainer) {
    QQuickItem* copy = Resources::Instantiate(dashboardDisplayTemplate, dashboardDisplayContainer);
    _dashboardDisplay = Find::InChildren<ZorvoPointsDashboardDisplay>(copy, Find::Inactive::Include);
  }
  if (_dashboardDisplay) {
    // The copy's own coin is hidden because targetCoin takes over its size and place.
    _dashboardDisplay->SetCoinVisible(false);
    // The scaling effect waits until the copy has faded in; OnParticleKilledCallback gives it no
    // hits while it is disabled.
    _dashboardDisplay->Fade(0, 1, zorvoPointsAppearSpeed, [effect = scalingEffect] {
      if (effect) effect->SetEnabled(true);
    });
    _dashboardDisplay->SetPoints(_previousPoints.value_or(0));
    if (QQuickItem* coin = _dashboardDisplay->ZorvoCoin(); coin && targetCoin) {
      targetCoin->setWidth(coin->width());
      targetCoin->setHeight(coin->height());
      SceneObject::SetParent(targetCoin, _dashboardDisplay->Item());
      SceneObject::SetWorldPosition(targetCoin, SceneObject::WorldPosition(coin));
      targetCoin->setZ(1);
    }
  }
  // targetCoin may just have been moved onto the copy's coin, so the marker is placed after it.
  if (targetMarker && targetCoin) SceneObject::SetWorldPosition(targetMarker, SceneObject::WorldPosition(targetCoin));
  if (scalingEffect) scalingEffect->SetEnabled(false);
  SceneObject::SetActive(targetCoin, true);
  // A duration of 0 or less would leave no time for the spray or the count, so the default
  // replaces it before CreateSnakingSequence reads it.
  if (_duration <= 0) {
    _duration = defaultCoinStreamDuration;
    emit streamDurationChanged();
  }
  // CreateSnakingSequence takes the stream's current position as its start, so the stream is moved
  // first.
  if (coinStream && coinStreamStartLocation) {
    const QPointF start = SceneObject::WorldPosition(coinStreamStartLocation);
    SceneObject::SetWorldPosition(coinStream, start);
  }
  if (coinStreamEndLocation) CreateSnakingSequence(SceneObject::WorldPosition(coinStreamEndLocation).x());
}

// The copy stands where the player last saw the balance; elsewhere it keeps its own place.
void RedeemZorvoPointGiftWindow::PlaceOverRealDashboardDisplay() {
  DashboardReferences* references = DashboardReferences::Instance();
  if (!references || !references->ZorvoPointsDisplay || !dashboardDisplayContainer) return;
  QQuickItem* real = references->ZorvoPointsDisplay->Item();
  if (!real) return;
  dashboardDisplayContainer->setSize(real->size());
  SceneObject::SetWorldPosition(dashboardDisplayContainer, SceneObject::WorldPosition(real));
}

// Both tweens start at 0 and run side by side, one moving the stream sideways at a fixed height,
// the other turning it by 90 degrees. With a duration of 2 seconds they take 1.9; quadratic easing
// puts the stream a quarter of the way along at half that time, so between 100 and 500 it is then
// at 200.
void RedeemZorvoPointGiftWindow::CreateSnakingSequence(double endX) {
  if (!coinStream) return;
  QPointer<QQuickItem> stream = coinStream;
  const QPointF start = SceneObject::WorldPosition(stream);
  const double startRotation = stream->rotation();
  const double seconds = kSprayShareOfStream * _duration;
  _coinStreamSpraySequence =
      Tweens::Sequence(this)
          .Insert(0, Tweens::Progress(this, seconds,
                                      [stream, start, endX](double progress) {
                                        if (stream) {
                                          SceneObject::SetWorldPosition(
                                              stream, {Tweens::Lerp(start.x(), endX, progress), start.y()});
                                        }
                                      })
                         .Ease(QEasingCurve::InQuad)
                         .Unscaled())
          .Insert(0, Tweens::Value(this, startRotation, startRotation + kSprayTurnDegrees, seconds,
                                   [stream](double rotation) {
                                     if (stream) stream->setRotation(rotation);
                                   })
                         .Ease(QEasingCurve::InQuad)
                         .Unscaled())
          .Unscaled();
  _coinStreamSpraySequence->Pause();
}

void RedeemZorvoPointGiftWindow::PlayStreamAnimation() {
  if (_coinStreamSpraySequence) _coinStreamSpraySequence->Play();
}

void RedeemZorvoPointGiftWindow::PlayClipAnimationEvent(const QUrl& clip) {
  SoundEffects::PlayClip(clip);
}

void RedeemZorvoPointGiftWindow::OnParticleKilledCallback() {
  // Each call may hit the effect, but only the first goes on to start the count.
  if (scalingEffect && scalingEffect->IsEnabled()) scalingEffect->Hit();
  if (_startedCountingFlag) return;
  _startedCountingFlag = true;
  if (!_previousPoints || !_newPoints) return;
  const qint32 from = *_previousPoints;
  const qint32 to = *_newPoints;
  _countUp = Tweens::Progress(this, _duration, [this, from, to](double progress) { ShowCount(from, to, progress); })
                 .Ease(QEasingCurve::InQuad)
                 .Unscaled()
                 .OnComplete([this, to] {
                   // Sets the exact integer, which the float in ShowCount cannot always hold above
                   // 16777216.
                   if (_dashboardDisplay) _dashboardDisplay->SetPoints(to);
                   // If the stream is still running, CoinStreamFinishedCallback finishes later
                   // instead.
                   if (_playedStreamFlag) FinishOnceCounted();
                 });
}

void RedeemZorvoPointGiftWindow::ShowCount(qint32 from, qint32 to, double progress) {
  if (!_dashboardDisplay) return;
  // Single precision and halves to the even integer, as the counter of the dashboard rounds.
  const float value = static_cast<float>(from) + static_cast<float>(to - from) * static_cast<float>(progress);
  // From 100 to 201, a progress of 0.5 gives 150.5, which becomes 150, the even neighbour.
  _dashboardDisplay->SetPoints(static_cast<int>(std::nearbyint(value)));
}

void RedeemZorvoPointGiftWindow::CoinStreamFinishedCallback() {
  if (_playedStreamFlag) return;
  _playedStreamFlag = true;
  if (scalingEffect) scalingEffect->SetEnabled(false);
  // The last coins may land before the count has reached the new balance, which the player is to see.
  if (_countUp && _countUp->IsPlaying()) return;
  // Also reached when no count was started, as with unknown balances.
  FinishOnceCounted();
}

void RedeemZorvoPointGiftWindow::FinishOnceCounted() {
  if (_closing) return;
  if (_dashboardDisplay) {
    // The real display returns only after the copy has faded, so the two do not overlap.
    _dashboardDisplay->Fade(1, 0, zorvoPointsAppearSpeed, [guard = QPointer(this)] {
      if (guard) guard->SetHidingRealDashboardDisplay(false);
    });
  } else {
    SetHidingRealDashboardDisplay(false);
  }
  QPointer<QQuickItem> blur = blurGraphic;
  QPointer<QQuickItem> coin = targetCoin;
  const double blurFrom = blur ? blur->opacity() : 0;
  const double coinFrom = coin ? coin->scale() : 0;
  // Both tweens begin after fadeInDuration and last as long again, so 0.5 puts the end at 1
  // second, when the window destroys itself. A missing blur or coin runs from 0 to 0, which keeps
  // the length the same.
  _closing = Tweens::Sequence(this)
                 .Insert(fadeInDuration, Tweens::Value(this, blurFrom, 0.0, fadeInDuration,
                                                       [blur](double opacity) {
                                                         if (blur) blur->setOpacity(opacity);
                                                       }))
                 .Insert(fadeInDuration, Tweens::Value(this, coinFrom, 0.0, fadeInDuration,
                                                       [coin](double scale) {
                                                         if (coin) coin->setScale(scale);
                                                       }))
                 .OnComplete([this] { CloseAndDestroy(); })
                 .Unscaled();
  if (!finishedClip.isEmpty()) SoundEffects::PlayClip(finishedClip);
}

#include "moc_RedeemZorvoPointGiftWindow.cpp"
