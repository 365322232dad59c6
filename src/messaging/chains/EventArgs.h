// What the caller of a handler chain tells its handlers about where an event came from.
#pragma once

#include <memory>

/// Derived types name their source; handlers tell them apart with `dynamic_cast`.
struct EventArgs {
  virtual ~EventArgs() = default;

  /// The arguments of a caller with nothing to add.
  static std::shared_ptr<const EventArgs> Empty() {
    static const auto empty = std::make_shared<const EventArgs>();
    return empty;
  }
};

using EventArgsPtr = std::shared_ptr<const EventArgs>;
