// The link handler of referral links: a link of this app that names the referral action redeems the code it carries.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/DeepLinkEventProcessorConfig.h"

class ReferralLinkHandler : public DeepLinkEventHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kREFERRAL_CODE_KEY = "zorvo_code";
  static constexpr auto kREFERRAL_ACTION_KEY = "zorvo_action";
  static constexpr auto kACTION_NAME = "redeemReferralCode";

  /// Holds the link chain until the player has closed the result, so that later links wait behind it.
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;

 private:
  static Task<bool> HandleReferralLink(DeepLinkInfo deepLink);
};
