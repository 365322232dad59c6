// The base of the link handlers that carry out the action which a link meant for this app names in its host.
#pragma once

#include "messaging/chains/DeepLinkEventProcessorConfig.h"

class ActionHandler : public DeepLinkEventHandler {
 public:
  /// Takes a link for this app whose host is `ActionName`, in any letter case.
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;

  virtual QString ActionName() const = 0;
  virtual Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) = 0;

 protected:
  /// Whether `action` is this handler's, in any letter case.
  bool IsThisAction(const QString& action) const;
};
