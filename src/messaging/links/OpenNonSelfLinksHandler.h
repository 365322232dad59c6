// The last handler of the link chain: it hands a link meant for another app to the system, and takes every link.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/DeepLinkEventProcessorConfig.h"

class OpenNonSelfLinksHandler : public DeepLinkEventHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Opens only what the app may hand outside; anything else, and a link of this app that nobody took, is logged.
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;
};
