// Sizes a scroll view's content to its own preferred or least size, axis by axis.
#pragma once

#include "ui/layout/SelfLayoutController.h"

/// The preferred size is the item's implicit size, which rows, columns and layouts compute from what they hold; the
/// least is its `Layout.minimumWidth` or `Layout.minimumHeight`, 0 where it sets none.
class ScrollViewContentFitter : public SelfLayoutController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ConstraintType horizontalConstraint MEMBER horizontalConstraint)
  Q_PROPERTY(ConstraintType verticalConstraint MEMBER verticalConstraint)

 public:
  enum class ConstraintType { None = 0, Preferred = 1, Min = 2 };
  Q_ENUM(ConstraintType)

  ConstraintType horizontalConstraint = ConstraintType::None;
  ConstraintType verticalConstraint = ConstraintType::Preferred;

 protected:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void OnEnable() override;

 private:
  bool HasConstraint() const {
    return horizontalConstraint != ConstraintType::None || verticalConstraint != ConstraintType::None;
  }
  double LeastSize(const char* property) const;
};
