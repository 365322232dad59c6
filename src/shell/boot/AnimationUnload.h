// What the loading screen's clips call at their marked frames: hide the view, and let input through or not.
#pragma once

#include "engine/scene/Component.h"
#include "engine/views/UIView.h"

class AnimationUnload : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UIView* loading MEMBER Loading)
  /// Optional: the items whose input the clips switch.
  Q_PROPERTY(QQuickItem* canvasGroup MEMBER _canvasGroup)

 public:
  QPointer<UIView> Loading;

  /// With the view's hide animation.
  Q_INVOKABLE void UnloadLoadingScreen();
  /// Any value but 0 blocks input; 0 lets it through to what lies beneath.
  Q_INVOKABLE void SetRaycastBlocking(int blockRaycasts);

 private:
  QPointer<QQuickItem> _canvasGroup;
};
