// The dashboard's promotional card: a framed clip of another game of the maker, a title above and two lines below,
// which opens that game, its store page or a landing page when tapped.
#pragma once

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

class Polaroid : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* top MEMBER top)
  Q_PROPERTY(QQuickItem* bottomLeft MEMBER bottomLeft)
  Q_PROPERTY(QQuickItem* bottomRight MEMBER bottomRight)
  Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer)
  Q_PROPERTY(QQuickItem* rawImage MEMBER rawImage)
  Q_PROPERTY(AbstractButton* button MEMBER button)
  /// The picture's size once the clip is prepared, for the frame's layout.
  Q_PROPERTY(QSize videoSize READ VideoSize NOTIFY videoSizeChanged)

 public:
  static constexpr int kFALLBACK_WIDTH = 200;
  static constexpr int kFALLBACK_HEIGHT = 200;

  QPointer<QQuickItem> top;
  QPointer<QQuickItem> bottomLeft;
  QPointer<QQuickItem> bottomRight;
  QPointer<VideoPlayer> videoPlayer;
  QPointer<QQuickItem> rawImage;
  QPointer<AbstractButton> button;

  /// An app id that is no package name, or an address that the app does not open, leaves the tap doing nothing.
  void CreatePolaroid(const QString& videoFile, const QString& videoUrl, const QString& landingUrl,
                      const QString& bundleId, const QString& topText, const QString& bottomLeftText,
                      const QString& bottomRightText);
  void OnVideoPrepared(VideoPlayer* source);

  QSize VideoSize() const { return _videoSize; }

 signals:
  void videoSizeChanged();

 protected:
  void OnStart() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  Routine ResumeNextFrame();

  QSize _videoSize;
};
