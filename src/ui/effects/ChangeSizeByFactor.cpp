/*
 * A new factor only marks the component dirty; the next update reads the current factor, clamps it
 * to 0..1 and writes the properties whose flags are set. Scale goes through the item's
 * `AxisScale`, width and height straight to the item, and the preferred sizes to the layout
 * element.
 */
#include "ui/effects/ChangeSizeByFactor.h"

#include <QQmlContext>
#include <QQmlProperty>

#include "engine/core/Console.h"
#include "ui/effects/AxisScale.h"

namespace {

// Does not clamp; OnUpdate has done so before. From 20 to 60 at 0.25 gives 30.
double Lerp(double from, double to, double f) {
  return from + (to - from) * f;
}

/// Through the element's own context, where the file that declares it imported the layouts.
void SetAttachedLayoutSize(QQuickItem* element, const QString& name, double size) {
  QQmlProperty property(element, name, qmlContext(element));
  if (!property.write(size)) Console::Error(QStringLiteral("ChangeSizeByFactor: cannot set %1").arg(name), element);
}

}  // namespace

void ChangeSizeByFactor::OnEnable() {
  const bool drivesPreferred = Drives(DrivenProperty::PreferredWidth) || Drives(DrivenProperty::PreferredHeight);
  // Only reported here: Apply skips the preferred sizes without an element and still drives the
  // rest.
  if (drivesPreferred && !layoutElement) {
    Console::Error("ChangeSizeByFactor: driving preferred width and height, but there is no layout element", this);
  }
}

void ChangeSizeByFactor::ApplyFactor(double /*normalizedFactor*/) {
  _dirtyFlag = true;
}

void ChangeSizeByFactor::OnUpdate() {
  if (!std::exchange(_dirtyFlag, false)) return;
  // Read afresh, as ApplyFactor keeps no value.
  Apply(std::clamp(NormalizedFactor(), 0.0, 1.0));
}

void ChangeSizeByFactor::Apply(double f) {
  if (Drives(DrivenProperty::Scale)) AxisScale::Of(Item())->SetScale(minScale + (maxScale - minScale) * f);
  if (layoutElement && Drives(DrivenProperty::PreferredWidth)) {
    SetAttachedLayoutSize(layoutElement, "Layout.preferredWidth", Lerp(preferredWidthMin, preferredWidthMax, f));
  }
  if (layoutElement && Drives(DrivenProperty::PreferredHeight)) {
    SetAttachedLayoutSize(layoutElement, "Layout.preferredHeight", Lerp(preferredHeightMin, preferredHeightMax, f));
  }
  if (Drives(DrivenProperty::Width)) Item()->setWidth(Lerp(minWidth, maxWidth, f));
  if (Drives(DrivenProperty::Height)) Item()->setHeight(Lerp(minHeight, maxHeight, f));
}

#include "moc_ChangeSizeByFactor.cpp"
