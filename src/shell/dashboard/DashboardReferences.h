// The dashboard's directory of the things that windows of other features animate into.
#pragma once

#include "framework/lifetime/SingleInstance.h"
#include "ui/widgets/ZorvoPointsDashboardDisplay.h"

class DashboardReferences : public SingleInstance<DashboardReferences> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ZorvoPointsDashboardDisplay* zorvoPointsDisplay MEMBER ZorvoPointsDisplay)
  Q_PROPERTY(QQuickItem* multiplierBadge MEMBER MultiplierBadge)

 public:
  /// Hidden by a window that animates a copy of its own, and shown again afterwards.
  QPointer<ZorvoPointsDashboardDisplay> ZorvoPointsDisplay;
  /// Where an activated multiplier flies to.
  QPointer<QQuickItem> MultiplierBadge;
};
