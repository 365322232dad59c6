// An event channel that carries one argument. Each kind of channel is a subclass that QML can declare.
#pragma once

#include "framework/channels/EventChannel.h"

template <class T1>
class T1EventChannel : public PrioritizedChannel<const T1&> {
 public:
  /// A subclass may do something else entirely.
  virtual void Raise(const T1& arg) { this->CallListeners(arg); }
  void Publish(const T1& arg) { Raise(arg); }
};
