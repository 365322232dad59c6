// The bases of event channels: assets through which parts of the app talk without knowing each other.
#pragma once

#include <QQmlEngine>

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Event.h"

/// What QML sees of any channel. Its name is `objectName`.
class EventChannel : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool errorOnNoListeners MEMBER ErrorOnNoListeners)

 public:
  bool ErrorOnNoListeners = false;

 protected:
  void ReportNoListeners() const;
};

/// Listeners are called lowest priority first, and within a priority as an `Event` calls them. Main thread only.
template <class... Args>
class PrioritizedChannel : public EventChannel {
 public:
  /// Takes an owner and a callable, or an object and its method.
  template <class Listener, class Action>
  void Subscribe(Listener listener, Action action, int priority = 0) {
    if constexpr (requires { &Action::operator bool; }) {
      if (!action) throw ArgumentNullError("action");
    }
    _listeners[priority].Subscribe(std::move(listener), std::move(action));
  }

  /// Removes one subscription of the method: that of the highest priority.
  void Unsubscribe(const QObject* object, Method auto method) {
    for (auto level = _listeners.rbegin(); level != _listeners.rend(); ++level) {
      Event<Args...>& event = level->second;
      const auto countBefore = event.ListenerCount();
      event.Unsubscribe(object, method);
      if (event.ListenerCount() < countBefore) return;
    }
  }

  /// The listeners of priority 0.
  Event<Args...>& OnEventRaised() { return _listeners[0]; }

  qsizetype ListenerCount() const {
    qsizetype count = 0;
    for (const auto& [priority, event] : _listeners) count += event.ListenerCount();
    return count;
  }

 protected:
  void CallListeners(Args... args) {
    if (ErrorOnNoListeners && ListenerCount() == 0) ReportNoListeners();
    for (auto& [priority, event] : _listeners) event.Raise(args...);
  }

 private:
  std::map<int, Event<Args...>> _listeners;
};
