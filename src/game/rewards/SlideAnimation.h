// A ticket that slides in for a few seconds after the ad before a game, beside the party power meter when that is up.
#pragma once

#include "engine/motion/Animator.h"

/// The ticket is the animator's object; the two locations are its anchors, and it takes their origin.
class SlideAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* slideAnimator MEMBER slideAnimator)
  Q_PROPERTY(QQuickItem* partyPowerNotVisibleLocation MEMBER partyPowerNotVisibleLocation)
  Q_PROPERTY(QQuickItem* partyPowerVisibleLocation MEMBER partyPowerVisibleLocation)
  Q_PROPERTY(bool isOn MEMBER isOn)

 public:
  static constexpr double kSLIDE_VISIBLE_TIME_SECONDS = 4.0;
  /// The animator's bool.
  static constexpr auto SlideProperty = "Slide";

  QPointer<Animator> slideAnimator;
  QPointer<QQuickItem> partyPowerNotVisibleLocation;
  QPointer<QQuickItem> partyPowerVisibleLocation;
  bool isOn = true;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowSlider();
  Routine Slide();
  void PartyPowerShowing();
  void UpdateTicketPosition();
};
