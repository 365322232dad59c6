// A wait that lasts while the tracking pre-permission window has something to ask, and while it is shown.
#pragma once

#include <QPointer>

#include "engine/tasks/Wait.h"

class AttWindowHandler;

/// Asked once a frame by the routine that awaits it.
class AttWindowWaiter final : public WaitInstruction {
 public:
  /// Throws for a missing handler. Shows the window at once when it has to ask and the terms are agreed.
  explicit AttWindowWaiter(AttWindowHandler* handlerInstance);

  bool KeepWaiting() override;

 private:
  QPointer<AttWindowHandler> _handlerInstance;
  bool _shouldOpen = false;
  bool _waitingForTermsAgreement = false;
};
