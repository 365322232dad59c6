/*
 * The padding flags, the configured height and the last safe area are stored apart, and a change
 * to one of them ends in Apply, which computes the height afresh from all three. They can
 * therefore arrive in any order, and an inset is never added twice.
 */
#include "ui/layout/LayoutElementSafePadding.h"

#include <QQmlContext>
#include <QQmlProperty>

#include "engine/core/Console.h"

double LayoutElementSafePadding::PaddedHeight(double configured, PaddingTypes padding, const Area& area) {
  double height = configured;
  if (padding.testFlag(PaddingType::AddTopSafeAreaVertical)) {
    // The safe rectangle counts upwards from the bottom, so y plus height is its top edge: on a
    // screen 800 high, y 34 and height 722 leave 800 - 756 = 44 at the top.
    height += area.screen.height() - (area.safe.height() + area.safe.y());
  }
  if (padding.testFlag(PaddingType::AddBottomSafeAreaVertical)) height += area.safe.y();
  return height;
}

void LayoutElementSafePadding::SetPadding(PaddingTypes padding) {
  _padding = padding;
  Apply();
}

double LayoutElementSafePadding::MinHeight() const {
  return _area ? PaddedHeight(_configured, _padding, *_area) : _configured;
}

void LayoutElementSafePadding::SetMinHeight(double height) {
  _configured = height;
  Apply();
}

void LayoutElementSafePadding::ApplySafeArea(const Area& area) {
  _area = area;
  Apply();
}

void LayoutElementSafePadding::OnDisable() {
  SafeAreaListener::OnDisable();
  // The base has dropped its stage connections by now. Without an area MinHeight falls back to the
  // configured height, which Apply then writes.
  _area.reset();
  Apply();
}

void LayoutElementSafePadding::Apply() {
  if (Item()) WriteLayoutHeight(MinHeight());
  emit minHeightChanged();
}

void LayoutElementSafePadding::WriteLayoutHeight(double height) const {
  QQuickItem* element = Panel();
  // Through the element's own context, where the file that declares it imported the layouts.
  QQmlProperty property(element, QStringLiteral("Layout.minimumHeight"), qmlContext(element));
  if (property.isValid()) property.write(height);
}

#include "moc_LayoutElementSafePadding.cpp"
