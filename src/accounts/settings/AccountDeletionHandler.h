// The deletion panels of the account view: a first warning, a typed phrase, a last confirmation, and the panel after
// the deletion. The server deletes at once or first checks a code sent to the account's address.
#pragma once

#include "data/models/ActionRequestResult.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "framework/logging/ULogPrefixer.h"

/// The panels are states of the account view's animator. Every way through ends with the account unchanged, or
/// deleted and the player a fresh guest (or, for a guest, the app closing).
class AccountDeletionHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* accountViewAnimator MEMBER accountViewAnimator)
  Q_PROPERTY(QQuickItem* loading MEMBER loading)
  Q_PROPERTY(QQuickItem* deleteChallenge MEMBER deleteChallenge)
  Q_PROPERTY(AbstractButton* submitDeleteChallenge MEMBER submitDeleteChallenge)
  /// The phrase that the current account must type.
  Q_PROPERTY(QString challengePhrase READ ChallengePhrase NOTIFY challengePhraseChanged)

 public:
  static constexpr auto kDELETE_ACCOUNT_FUNC = "deleteAccount";
  static constexpr auto kDELETE_VERIFICATION_FUNC = "handleDeleteVerification";
  static constexpr auto kUI_DELETE_CHALLENGE = "Delete-my-account";
  static constexpr auto kUI_DELETE_CHALLENGE_LIMITED = "Delete-my-data";
  static constexpr auto NextTrigger = "Next";
  static constexpr auto CancelTrigger = "Cancel";
  static constexpr auto AccountDetailsTrigger = "To Account Details";

  QPointer<Animator> accountViewAnimator;
  QPointer<QQuickItem> loading;
  QPointer<QQuickItem> deleteChallenge;
  QPointer<AbstractButton> submitDeleteChallenge;

  QString ChallengePhrase() const;

  Q_INVOKABLE void OnStartDeleteAccountSequence();
  Q_INVOKABLE void OnUserChangedChallengeText();
  Q_INVOKABLE void OnUiChallengeSubmitted();
  Q_INVOKABLE void OnCancelDeleteAccount();
  /// Returns at once.
  Q_INVOKABLE void OnConfirmDeleteForever();
  /// Returns at once.
  Q_INVOKABLE void OnUserAccountClosed();

  /// Runs the code entry for the answer that asked for a code, and ends with its outcome.
  static Task<DeleteAccountResult> DeleteAccountWithVerification(ActionRequestResult deleteAccountResult);

 signals:
  void challengePhraseChanged();

 protected:
  void OnEnable() override { emit challengePhraseChanged(); }

 private:
  Task<> ConfirmDeleteForeverAsync();
  /// Acts on the outcome; an error that escapes is the caller's to report.
  Task<> DeleteAndConclude(bool wasLimitedAccount);
  Task<> SwitchToGuest();
  Task<DeleteAccountResult> DeleteAccount();
  Task<> HandleSuccessfulAccountDeletionAsync(bool wasLimitedAccount);
  Task<> UserAccountClosedAsync();
  void SomethingWentWrongAbort(const QString& title);
  void Fire(const char* trigger);
  static void PlayButtonSound();

  const ULogPrefixer _log = ULogPrefixer::Get("AccountDeletionHandler");
};
