// Brings the game's overlay, which holds the points panel, the party power meter and the reward quote, into the
// persistent scene the first time a game scene opens, so that it outlives every scene after it.
#pragma once

#include "engine/scene/Component.h"

class GameCanvasLoader : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kTemplate = "GameCanvas";

  /// The overlay, once a game scene has brought it; null before.
  static QQuickItem* Canvas();

 protected:
  void OnCreate() override;
};
