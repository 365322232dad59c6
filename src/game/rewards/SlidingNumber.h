// A counter text that moves at a constant speed to its new value.
#pragma once

#include "engine/motion/Animator.h"

/// A change takes 1 / `animationTime` seconds of game time, however large it is.
class SlidingNumber : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* loyaltyPointsText MEMBER LoyaltyPointsText)
  Q_PROPERTY(float animationTime MEMBER animationTime)
  /// Its bool "Changing" is true while the counter moves.
  Q_PROPERTY(Animator* pointsAnimator MEMBER pointsAnimator)

 public:
  static constexpr auto Changing = "Changing";
  /// Where a new counter stands.
  static constexpr float kInitialNumber = 4120;

  QPointer<QQuickItem> LoyaltyPointsText;
  float animationTime = 1.5F;
  QPointer<Animator> pointsAnimator;

  Q_INVOKABLE void AddToNumber(float value);

  float CurrentNumber() const { return currentNumber; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetChanging(bool isChanging);

  float desiredNumber = kInitialNumber;
  float initialNumber = kInitialNumber;
  float currentNumber = kInitialNumber;
};
