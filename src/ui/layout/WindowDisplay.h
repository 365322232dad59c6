// Opens and closes a window from a button, with a sound as it opens.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include "engine/scene/Component.h"

class SoundEffectsChannel;

class WindowDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SoundEffectsChannel* soundEffectsChannel MEMBER soundEffectsChannel)
  Q_PROPERTY(QQuickItem* window MEMBER window)
  Q_PROPERTY(QUrl openSound MEMBER openSound)

 public:
  QPointer<SoundEffectsChannel> soundEffectsChannel;
  QPointer<QQuickItem> window;
  QUrl openSound;

  Q_INVOKABLE void ToggleWindow();
};
