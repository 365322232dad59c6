// A row of a timeline. Its clips are declared inside it.
#pragma once

#include <QQmlListProperty>

#include "engine/timeline/TimelineClip.h"

class TimelineTrack : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<TimelineClip> clips READ ClipList)
  Q_CLASSINFO("DefaultProperty", "clips")

 public:
  const QList<TimelineClip*>& Clips() const { return _clips; }

 private:
  QQmlListProperty<TimelineClip> ClipList() { return {this, &_clips}; }

  QList<TimelineClip*> _clips;
};
