// A handler chain of links that also walks the messages of a web page, parsed before its handlers see them.
#pragma once

#include "messaging/chains/BaseEventProcessorConfig.h"
#include "messaging/chains/PageMessages.h"
#include "messaging/links/DeepLinkInfo.h"

/// `THandler` has the page entry `Handle(rawJsMessage, message, args)`.
template <class THandler, class TArgs, class TSealed>
class PageMessageProcessorConfig : public BaseEventProcessorConfig<DeepLinkInfo, THandler, TSealed> {
 public:
  QString GetEventDescription(const DeepLinkInfo& link) const override { return link.ToLogString(); }

  /// A message that nobody took is reported whatever the caller would like. No parse problem leaves as an error; a
  /// handler's failure does.
  Task<bool> HandleJsMessage(QString rawMessage, std::shared_ptr<const TArgs> args) {
    const auto message = PageMessages::Read(rawMessage, TSealed::Log());
    if (!message) co_return false;
    for (THandler* handler : this->Handlers()) {
      if (co_await handler->Handle(rawMessage, *message, args)) co_return true;
    }
    if (this->ReportsUnhandledEvent())
      TSealed::Log().LogError("did not handle '" + DeepLinkInfo::HideSecretsIn(rawMessage) + "'");
    co_return false;
  }
};
