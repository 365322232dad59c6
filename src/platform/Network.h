// What the device says of its connection, and a plain request that proves it.
#pragma once

#include <QUrl>

#include "engine/tasks/Task.h"
#include "platform/Service.h"

class Network : public Service<Network> {
 public:
  /// The device's own verdict, which may be wrong in either direction.
  virtual bool IsInternetReachable() const = 0;
  /// A GET of the page. True for an answer of 2xx, false for any other status; fails with the transport's error text
  /// when no answer came.
  virtual Task<bool> GetAsync(QUrl url) = 0;
};
