// The periodic check of the internet connection.
#pragma once

#include "framework/lifetime/Singleton.h"

class CheckNetworkHandler : public Singleton<CheckNetworkHandler> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The last check's verdict; true until a check fails.
  bool IsConnected() const;
};
