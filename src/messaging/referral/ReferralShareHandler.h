// The referral page's action "shareReferralUrl": the player's referral link goes to the system's share sheet.
#pragma once

#include <QQmlEngine>

#include "messaging/referral/ReferralBaseHandler.h"

class ReferralShareHandler : public ReferralBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kREFERRAL_URL_KEY = "referralUrl";
  static constexpr auto kSHARE_TEXT =
      "Join me on Zorvo and earn free cash or crypto! Use my referral link to get started: ";
  static constexpr auto kSHARE_TITLE = "Zorvo Referral Link";

  QString ActionName() const override { return "shareReferralUrl"; }
  /// Referral actions take no links: throws `NotImplementedError`.
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  /// Takes the message also when its link is missing, which is only logged.
  Task<bool> HandleAction(QString rawJsMessage, Json message, std::shared_ptr<const ReferralArgs> args) override;

  static void ShareReferralUrl(const QString& referralUrl);
};
