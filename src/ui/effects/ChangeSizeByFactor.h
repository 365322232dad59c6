// Grows an item's scale, size or preferred layout size with a factor from 0 to 1, once a frame at most.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

#include "ui/effects/ChangeByFactor.h"

/// The layout element is an item inside a `RowLayout`, `ColumnLayout` or `GridLayout`, whose `Layout.preferredWidth`
/// and `Layout.preferredHeight` it sets. Several factors in one frame apply the last, once.
class ChangeSizeByFactor : public ChangeByFactor {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(DrivenProperties propertiesToDrive READ PropertiesToDrive WRITE SetPropertiesToDrive)
  Q_PROPERTY(QVector3D minScale MEMBER minScale)
  Q_PROPERTY(QVector3D maxScale MEMBER maxScale)
  Q_PROPERTY(double minWidth MEMBER minWidth)
  Q_PROPERTY(double maxWidth MEMBER maxWidth)
  Q_PROPERTY(double minHeight MEMBER minHeight)
  Q_PROPERTY(double maxHeight MEMBER maxHeight)
  Q_PROPERTY(QQuickItem* layoutElement MEMBER layoutElement)
  Q_PROPERTY(double preferredWidthMin MEMBER preferredWidthMin)
  Q_PROPERTY(double preferredWidthMax MEMBER preferredWidthMax)
  Q_PROPERTY(double preferredHeightMin MEMBER preferredHeightMin)
  Q_PROPERTY(double preferredHeightMax MEMBER preferredHeightMax)

 public:
  enum class DrivenProperty { None = 0, Scale = 1, Width = 2, Height = 4, PreferredWidth = 8, PreferredHeight = 16 };
  Q_DECLARE_FLAGS(DrivenProperties, DrivenProperty)
  Q_FLAG(DrivenProperties)

  DrivenProperties propertiesToDrive = DrivenProperty::None;
  QVector3D minScale{0, 0, 0};
  QVector3D maxScale{1, 1, 1};
  double minWidth = 0;
  double maxWidth = 0;
  double minHeight = 0;
  double maxHeight = 0;
  QPointer<QQuickItem> layoutElement;
  double preferredWidthMin = 0;
  double preferredWidthMax = 0;
  double preferredHeightMin = 0;
  double preferredHeightMax = 0;

  // Flags cannot be a plain member of a property in this Qt.
  DrivenProperties PropertiesToDrive() const { return propertiesToDrive; }
  void SetPropertiesToDrive(DrivenProperties properties) { propertiesToDrive = properties; }

 protected:
  void ApplyFactor(double normalizedFactor) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool Drives(DrivenProperty property) const { return propertiesToDrive.testFlag(property); }
  void Apply(double f);

  bool _dirtyFlag = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChangeSizeByFactor::DrivenProperties)
