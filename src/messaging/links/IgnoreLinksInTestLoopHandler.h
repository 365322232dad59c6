// The first handler of the link chain: during a device-lab game loop no link may act, and the lab's own links never.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/DeepLinkEventProcessorConfig.h"

class IgnoreLinksInTestLoopHandler : public DeepLinkEventHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;
};
