// An event channel that remembers its last argument and can replay it to a new listener.
#pragma once

#include <optional>

#include "engine/core/Errors.h"
#include "framework/channels/T1EventChannel.h"

template <class T1>
class T1EventChannelCached : public T1EventChannel<T1> {
 public:
  /// While the listeners run, `LastEvent` is still the previous argument.
  void Raise(const T1& arg) override {
    // A copy, because a listener may change or destroy what `arg` refers to.
    T1 raised = arg;
    T1EventChannel<T1>::Raise(raised);
    _lastEvent = std::move(raised);
  }

  bool HasCachedEvent() const { return _lastEvent.has_value(); }
  T1 LastEvent() const {
    if (!_lastEvent) throw InvalidOperationError("No cached event available");
    return *_lastEvent;
  }

  template <class Listener, class Action>
  void SubscribeCached(Listener listener, Action action, int priority = 0) {
    this->Subscribe(listener, action, priority);
    if (!_lastEvent) return;
    Event<const T1&> replay;
    replay.Subscribe(listener, action);
    replay.Raise(LastEvent());
  }

 private:
  std::optional<T1> _lastEvent;
};
