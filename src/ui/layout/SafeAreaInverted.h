// Covers the unsafe strip at the top of the screen, the notch, or grows a panel by that strip's height.
#pragma once

#include "ui/layout/SafeAreaListener.h"

class SafeAreaInverted : public SafeAreaListener {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Mode mode MEMBER mode)
  Q_PROPERTY(double minVerticalSpacePixels MEMBER minVerticalSpacePixels)
  Q_PROPERTY(double maxVerticalSpacePixels MEMBER maxVerticalSpacePixels)
  Q_PROPERTY(double additionalHeight MEMBER additionalHeight)
  Q_PROPERTY(bool dynamicallyDetermineInitialHeight MEMBER dynamicallyDetermineInitialHeight)
  Q_PROPERTY(double initialHeight MEMBER initialHeight)

 public:
  enum class Mode { TopCutout = 0, BottomCutout = 1, MatchUnsafeHeightTop = 2, AddUnsafeHeight = 3 };
  Q_ENUM(Mode)

  Mode mode = Mode::TopCutout;
  double minVerticalSpacePixels = 16;
  double maxVerticalSpacePixels = 128;
  double additionalHeight = 0;
  bool dynamicallyDetermineInitialHeight = true;
  double initialHeight = 0;

  /// The unsafe strip above the safe area, in pixels.
  static double UnsafeTopHeight(const Area& area);
  /// The lower anchor of the covering strip: the safe area's top, kept between the least and greatest strip heights.
  static double CutoutBottomAnchor(const Area& area, double minPixels, double maxPixels);

 protected:
  void OnCreate() override;
  void ApplySafeArea(const Area& area) override;

 private:
  void CoverTop(const Area& area);
  void SetPanelHeight(double height);
};
