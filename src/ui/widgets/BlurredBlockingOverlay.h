// The blurred full-screen overlay: what lies below it blurred, and a spinner over the blur.
#pragma once

#include "ui/widgets/BlurHelper.h"

class BlurredBlockingOverlay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(BlurHelper* blurHelper MEMBER blurHelper)
  Q_PROPERTY(QQuickItem* loadingIndicator MEMBER loadingIndicator)

 public:
  /// From `initialDistortion` to `finalDistortion`. `onComplete` is skipped once its owner, the caller, is gone.
  void Blur(double initialDistortion, double finalDistortion, double duration, const QEasingCurve& ease, Owner owner,
            std::function<void()> onComplete);
  void Blur(double initialDistortion, double finalDistortion, double duration, const QEasingCurve& ease);
  /// From the strength that the blur has now.
  void Blur(double distortionAmount, double duration, const QEasingCurve& ease, Owner owner,
            std::function<void()> onComplete);
  void Blur(double distortionAmount, double duration, const QEasingCurve& ease);

  BlurHelper* Helper() const { return blurHelper; }
  /// Whether the spinner's own switch is on, whatever its parents are.
  bool ShowLoadingIndicator() const;
  void SetShowLoadingIndicator(bool isShown);

 private:
  BlurHelper& Blurrer() const;

  QPointer<BlurHelper> blurHelper;
  QPointer<QQuickItem> loadingIndicator;
};
