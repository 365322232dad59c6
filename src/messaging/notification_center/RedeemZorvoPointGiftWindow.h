// The window of a points gift: it waits while the server is asked, then a stream of coins flies into a copy of the
// dashboard's points counter, which counts up from the old balance to the new one.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

#include "engine/audio/Speaker.h"
#include "engine/core/Event.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "ui/effects/ScaleOnEventEffect.h"
#include "ui/extensions/HiddenWhileHeld.h"
#include "ui/widgets/ZorvoPointsDashboardDisplay.h"

class RedeemZorvoPointGiftWindow : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* animator MEMBER animator)
  Q_PROPERTY(QQuickItem* redeemedPointAmountText MEMBER redeemedPointAmountText)
  Q_PROPERTY(QQuickItem* targetMarker MEMBER targetMarker)
  Q_PROPERTY(QQuickItem* targetCoin MEMBER targetCoin)
  Q_PROPERTY(QQuickItem* dashboardDisplayContainer MEMBER dashboardDisplayContainer)
  Q_PROPERTY(ScaleOnEventEffect* scalingEffect MEMBER scalingEffect)
  Q_PROPERTY(QQuickItem* blurGraphic MEMBER blurGraphic)
  Q_PROPERTY(QQuickItem* coinStream MEMBER coinStream)
  Q_PROPERTY(QQuickItem* coinStreamStartLocation MEMBER coinStreamStartLocation)
  Q_PROPERTY(QQuickItem* coinStreamEndLocation MEMBER coinStreamEndLocation)
  Q_PROPERTY(double defaultCoinStreamDuration MEMBER defaultCoinStreamDuration)
  Q_PROPERTY(double fadeInDuration MEMBER fadeInDuration)
  Q_PROPERTY(double zorvoPointsAppearSpeed MEMBER zorvoPointsAppearSpeed)
  Q_PROPERTY(QUrl finishedClip MEMBER finishedClip)
  Q_PROPERTY(QQmlComponent* dashboardDisplayTemplate MEMBER dashboardDisplayTemplate)
  /// Seconds of the coin stream, for the stream's own animation.
  Q_PROPERTY(double streamDuration READ StreamDuration NOTIFY streamDurationChanged)

 public:
  static constexpr auto kActivatedTrigger = "Activated";

  /// Raised as the window goes: true when the coin stream played to its end.
  Event<bool> onWindowClosed;

  void SetComplete(std::optional<qint32> previousPoints, std::optional<qint32> newPoints,
                   std::optional<float> duration);
  /// The button of this window's alerts, and the end of its coin animation.
  Q_INVOKABLE void CloseAndDestroy();

  /// Called by the window's clips.
  Q_INVOKABLE void SetUpCoinStreamAnimationEvent();
  Q_INVOKABLE void PlayStreamAnimation();
  Q_INVOKABLE void PlayClipAnimationEvent(const QUrl& clip);
  /// Called by the coin stream: a coin reached the landing coin, and the stream has ended.
  Q_INVOKABLE void OnParticleKilledCallback();
  Q_INVOKABLE void CoinStreamFinishedCallback();

  double StreamDuration() const { return _duration; }
  QString RedeemedPointText() const;
  ZorvoPointsDashboardDisplay* DashboardDisplayCopy() const { return _dashboardDisplay; }

  QPointer<Animator> animator;
  QPointer<QQuickItem> redeemedPointAmountText;
  QPointer<QQuickItem> targetMarker;
  QPointer<QQuickItem> targetCoin;
  QPointer<QQuickItem> dashboardDisplayContainer;
  QPointer<ScaleOnEventEffect> scalingEffect;
  QPointer<QQuickItem> blurGraphic;
  QPointer<QQuickItem> coinStream;
  QPointer<QQuickItem> coinStreamStartLocation;
  QPointer<QQuickItem> coinStreamEndLocation;
  double defaultCoinStreamDuration = 2;
  double fadeInDuration = 0.25;
  double zorvoPointsAppearSpeed = 0.45;
  QUrl finishedClip;
  QPointer<QQmlComponent> dashboardDisplayTemplate;

 signals:
  void streamDurationChanged();

 protected:
  void OnDestroy() override;

 private:
  /// Hides (true) or shows (false) the dashboard's own points counter, which another window may hide as well.
  void SetHidingRealDashboardDisplay(bool isHiding);
  void SetRedeemedPointText(const QString& text);
  void PlaceOverRealDashboardDisplay();
  void CreateSnakingSequence(double endX);
  void ShowCount(qint32 from, qint32 to, double progress);
  /// Fades the copy out and closes the window, once the stream has ended and the count has reached the new balance.
  void FinishOnceCounted();

  std::optional<Tween> _coinStreamSpraySequence;
  std::optional<Tween> _countUp;
  std::optional<Tween> _closing;
  bool _startedCountingFlag = false;
  HiddenWhileHeld _realDisplayHidden;
  bool _closed = false;
  QPointer<ZorvoPointsDashboardDisplay> _dashboardDisplay;
  std::optional<qint32> _previousPoints;
  std::optional<qint32> _newPoints;
  double _duration = 2;
  bool _playedStreamFlag = false;
};
