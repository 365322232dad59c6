// The milestone of having reached all of a set of other milestones, in this run or in earlier ones.
#pragma once

#include <QQmlListProperty>

#include "ads/attribution/DownFunnelEvent.h"

class CompositeEventTracker : public DownFunnelEvent {
  Q_OBJECT
  QML_ELEMENT
  /// The milestones that must all have fired.
  Q_PROPERTY(QQmlListProperty<DownFunnelEvent> tracked READ Tracked)

 public:
  struct PersistentData {
    bool triggered = false;

    static auto StoredFields() { return std::tuple{StoredField{"triggered", &PersistentData::triggered}}; }
  };

  void OnEventHandlerInitialized() override;
  bool HasTriggered() const override { return _state.triggered; }

 protected:
  void Trigger() override;

 private:
  QQmlListProperty<DownFunnelEvent> Tracked();
  /// After the end of this frame, when every milestone has loaded its own state.
  Routine WaitForOtherEventsToInit();
  void OnEventTriggered(DownFunnelEvent& evt);
  bool HaveAllFired() const;
  QStringList TokensNotFired() const;

  QList<QPointer<DownFunnelEvent>> _tracked;
  PersistentData _state;
};
