// Shows the app's version with its build number and the reward platform's version.
#pragma once

#include "engine/scene/Component.h"

class GameVersionDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* versionText MEMBER versionText)
  Q_PROPERTY(bool includeVersionPrefix MEMBER includeVersionPrefix)

 public:
  QPointer<QQuickItem> versionText;
  bool includeVersionPrefix = true;

 protected:
  void OnStart() override;
};
