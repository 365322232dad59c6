// One page of the carousel: a clip of another game of the maker, with a button that plays or downloads it.
#pragma once

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

class Slide : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer)
  Q_PROPERTY(QQuickItem* rawImage MEMBER rawImage)
  Q_PROPERTY(AbstractButton* slideButton MEMBER slideButton)
  Q_PROPERTY(QQuickItem* label MEMBER label)

 public:
  QPointer<VideoPlayer> videoPlayer;
  QPointer<QQuickItem> rawImage;
  QPointer<AbstractButton> slideButton;
  QPointer<QQuickItem> label;

  /// A missing file leaves the slide without a clip.
  void CreateSlide(const QString& videoFilePath, const QString& bundleID, const QString& landingUrl);
  void ToggleLoop(bool active);
};
