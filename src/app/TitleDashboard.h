// Temporary: lets the title scene stand in for the dashboard until the dashboard arrives. It lifts the loading
// screen once the scene has started, and its play button goes through the loading screen as the dashboard's will.
#pragma once

#include "engine/scene/Component.h"
#include "engine/views/SceneLoader.h"

class TitleDashboard : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SceneLoader* loadingScreen MEMBER _loadingScreen)

 public:
  Q_INVOKABLE void OnPlayPressed();

 protected:
  void OnStart() override;

 private:
  QPointer<SceneLoader> _loadingScreen;
};
