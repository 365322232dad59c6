// The page's "playSound": plays one of the sounds that the centre's page may name.
#pragma once

#include <QQmlEngine>
#include <QQmlListProperty>

#include "engine/audio/Speaker.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

/// One sound that the page may ask for by name.
class SoundEntry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString clipName MEMBER clipName)
  Q_PROPERTY(QUrl clip MEMBER clip)

 public:
  QString clipName;
  AudioClip clip;
};

class PlaySoundHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<SoundEntry> availableSounds READ AvailableSounds)

 public:
  QString ActionName() const override { return "playSound"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;

  QQmlListProperty<SoundEntry> AvailableSounds() { return {this, &_availableSounds}; }

 private:
  void Play(const QString& name) const;

  QList<SoundEntry*> _availableSounds;
};
