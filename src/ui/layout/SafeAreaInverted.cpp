/*
 * Each safe area that arrives is handled by the current mode: the panel is either anchored as a
 * strip along the top or given a height built from the top inset. The height modes compute from
 * stored values and not from the panel's present height, so repeated updates don't add up.
 */
#include "ui/layout/SafeAreaInverted.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

double SafeAreaInverted::UnsafeTopHeight(const Area& area) {
  // Held at 0 for a safe area that reaches past the top of the screen, so the inset never shrinks
  // a panel.
  return std::max(area.screen.height() - (area.safe.height() + area.safe.y()), 0.0);
}

double SafeAreaInverted::CutoutBottomAnchor(const Area& area, double minPixels, double maxPixels) {
  const double screenHeight = area.screen.height();
  // AreaOf gives no area for a screen without height, so this division has a positive divisor. The
  // cap at 1 keeps the anchor from falling below the screen's bottom edge.
  const double least = std::min(1.0, minPixels / screenHeight);
  const double most = std::min(1.0, maxPixels / screenHeight);
  // With 16 and 128 pixels on a screen 1000 high, the anchor stays between 0.872 and 0.984: a safe
  // top at 0.95 is kept, while one at 1 gives 0.984, a strip of 16 pixels.
  return std::max(1 - most, std::min(1 - least, area.anchorMax.y()));
}

void SafeAreaInverted::OnCreate() {
  if (dynamicallyDetermineInitialHeight) initialHeight = Item()->height();
}

void SafeAreaInverted::ApplySafeArea(const Area& area) {
  switch (mode) {
    case Mode::TopCutout: return CoverTop(area);
    case Mode::MatchUnsafeHeightTop: return SetPanelHeight(UnsafeTopHeight(area) + additionalHeight);
    case Mode::AddUnsafeHeight: return SetPanelHeight(UnsafeTopHeight(area) + initialHeight + additionalHeight);
    case Mode::BottomCutout: throw NotImplementedError("SafeAreaInverted: the bottom cutout is not implemented");
  }
  // Reached only when mode holds a number outside the enumeration, as each case above returns or
  // throws.
  throw ArgumentOutOfRangeError("mode");
}

void SafeAreaInverted::CoverTop(const Area& area) {
  const double bottom = CutoutBottomAnchor(area, minVerticalSpacePixels, maxVerticalSpacePixels);
  Anchor(Panel(), {area.anchorMin.x(), bottom}, {1, 1});
  if (!IsLogging()) return;
  Console::Log(QStringLiteral("New inverted safe area applied to %1: x=%2, y=%3, w=%4, h=%5 on full extents w=%6, h=%7")
                   .arg(Name())
                   .arg(area.safe.x())
                   .arg(area.safe.y())
                   .arg(area.safe.width())
                   .arg(area.safe.height())
                   .arg(area.screen.width())
                   .arg(area.screen.height()),
               this);
}

void SafeAreaInverted::SetPanelHeight(double height) {
  Panel()->setHeight(height);
}

#include "moc_SafeAreaInverted.cpp"
