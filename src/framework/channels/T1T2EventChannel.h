// An event channel that carries two arguments.
#pragma once

#include "framework/channels/EventChannel.h"

template <class T1, class T2>
class T1T2EventChannel : public PrioritizedChannel<const T1&, const T2&> {
 public:
  void Raise(const T1& first, const T2& second) { this->CallListeners(first, second); }
  void Publish(const T1& first, const T2& second) { Raise(first, second); }
};
