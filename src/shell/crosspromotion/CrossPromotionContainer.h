// Holds the dashboard's carousel of clips, and shows it once there are clips while the dashboard asks for it.
#pragma once

#include "engine/scene/Component.h"

class CrossPromotionCheck;

/// The dashboard asks for it while the play button is off.
class CrossPromotionContainer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* container MEMBER Container)

 public:
  QPointer<QQuickItem> Container;

  /// True waits for the clips and then shows the panel, once however often it is asked; false hides it at once.
  Q_INVOKABLE void Show(bool active);

 protected:
  void OnCreate() override;

 private:
  Routine ShowWhenVideosReady();

  QPointer<CrossPromotionCheck> _crossPromotionCheck;
  bool _waitingToShow = false;
};
