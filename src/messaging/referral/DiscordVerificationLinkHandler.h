// The link handler of Discord verification links: the code they carry is kept, and submitted once a standard account
// is signed in.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/DeepLinkEventProcessorConfig.h"

class DiscordVerificationLinkHandler : public DeepLinkEventHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kDISCORD_CODE_LINK_KEY = "zorvo_code";
  static constexpr auto kDISCORD_ACTION_KEY = "zorvo_action";
  static constexpr auto ActionName = "verifyDiscordCode";
  static constexpr auto kDISCORD_VERIFICATION_PREF = "discord_verification";

  /// True while a kept code waits for a standard account, and until the submission that follows has ended.
  static inline bool WaitingToVerify = false;

  /// Answers at once: a guest's code waits outside the link chain, which goes on to the next link.
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;

  /// Redeems the code, unless a guest is signed in, in which case it stays kept for a later attempt.
  static void SubmitPromoCode(const QString& promoCode);

 private:
  /// False, and nothing is sent, while an earlier submission has not ended.
  static bool TrySubmit(const QString& promoCode);
  static Task<> SubmitAsync(QString promoCode);
  /// Ends once the submission that it starts has ended.
  static Task<> SubmitOnceSignedIn();
  static void ForgetStoredCode();

  static inline bool _isSubmitting = false;
  /// A wait for a standard account runs; it submits the code kept last.
  static inline bool _isWaitingForSignIn = false;
};
