// Keeps an item at fixed fractional insets from its parent's edges.
#pragma once

#include "ui/layout/SelfLayoutController.h"

/// The insets are fractions of the parent's width (left, right) or height (top, bottom). Insets that add up to more
/// than the whole give an empty item against the far edge, never a negative size.
class MaintainRelativeSizeToParentConstraint : public SelfLayoutController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double relativeLeft MEMBER relativeLeft)
  Q_PROPERTY(double relativeRight MEMBER relativeRight)
  Q_PROPERTY(double relativeTop MEMBER relativeTop)
  Q_PROPERTY(double relativeBottom MEMBER relativeBottom)

 public:
  double relativeLeft = 0;
  double relativeRight = 0;
  double relativeTop = 0;
  double relativeBottom = 0;

  /// The start and length along one side of the parent, whose length is `whole`.
  struct Span {
    double start;
    double size;
  };
  static Span Inset(double whole, double before, double after);

 protected:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void OnEnable() override;

 private:
  /// Null, with an error, when the parent is not an item.
  QQuickItem* ParentRectangle() const;
};
