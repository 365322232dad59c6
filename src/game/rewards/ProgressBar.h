// A reward progress bar: each step fills a fixed share, and a full bar asks the platform for an extra reward.
#pragma once

#include "engine/scene/Component.h"
#include "ui/controls/FilledImage.h"
#include "ui/widgets/Shine.h"

/// Declared on the `FilledImage` that it fills. Its level survives restarts. Once the player has reached the reward
/// period's maximum a full bar stays full until it is enabled again. Nothing places one in a scene: a bar there would
/// ask for rewards.
class ProgressBar : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Fill per second of game time.
  Q_PROPERTY(float speed MEMBER speed)
  Q_PROPERTY(bool canPlay MEMBER canPlay)
  Q_PROPERTY(bool canFill MEMBER canFill)
  /// The empty level.
  Q_PROPERTY(float offset MEMBER offset)
  /// Steps from empty to full.
  Q_PROPERTY(float fillNumber MEMBER fillNumber)
  /// Played on every step.
  Q_PROPERTY(Shine* shine MEMBER shine)

 public:
  static constexpr auto kProgressPrefsKey = "currRewardProgress";

  /// The bar enabled last, or null.
  static ProgressBar* Instance() { return _instance; }

  float speed = 0.5F;
  bool canPlay = true;
  bool canFill = true;
  float offset = 0.24F;
  float fillNumber = 35;
  QPointer<Shine> shine;

  Q_INVOKABLE void Increment();
  Q_INVOKABLE void AddValue(float x);
  Q_INVOKABLE void ResetBar();

  float TargetProgress() const { return targetProgress; }
  float Fill() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void SetFill(float fill);
  void SaveProgress() const;
  void AwardPoints();

  static inline QPointer<ProgressBar> _instance;

  QPointer<FilledImage> slider;
  float maxWidth = 1;
  float targetProgress = 0;
};
