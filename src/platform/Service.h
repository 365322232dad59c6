// The base of each outside service's interface. The app installs one implementation at start-up.
#pragma once

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Get() {
    if (!_installed) throw InvalidOperationError("No " + ShortTypeName<Interface>() + " is installed");
    return *_installed;
  }

  /// The caller keeps the service alive for as long as it is installed.
  static void Install(Interface* service) { _installed = service; }

 private:
  static inline Interface* _installed = nullptr;
};
