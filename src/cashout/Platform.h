// The label of a payout platform's button in the cash-out view.
#pragma once

#include "engine/scene/Component.h"

class Platform : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* platformName MEMBER platformName)

 public:
  QPointer<QQuickItem> platformName;

  void SetPlatformName(const QString& text);
};
