// The player's agreement to the terms of service: its stored record, the code that waits for it, the in-app terms
// window, and the copy of it on the server.
#pragma once

#include "backend/auth/UserSnapshot.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"

class TermsAgreement;

/// Makes the agreement from its template, which also holds the terms window.
class TermsAgreementResourceFactory : public FromResourcesFolderFactory<TermsAgreement> {
 protected:
  QString ResourcePath() const override;
};

class TermsAgreement : public Singleton<TermsAgreement, TermsAgreementResourceFactory> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* zorvoTermsWindow MEMBER zorvoTermsWindow)

 public:
  static constexpr auto kTERMS_AGREEMENT_VERSION = "1.0.3";
  static constexpr auto kUPDATE_TERMS_AGREEMENT_FUNC = "termsAgreement";
  static constexpr auto kRESOURCE_PATH = "Prefabs/Terms Agreement";

  /// The server's copy of the agreement, as the player's reward configuration reports it.
  struct ServerCopy {
    QString termsVersion;
    /// Milliseconds since 1970 UTC.
    double termsAgreedAt = 0;
  };

  /// Always in a test loop; otherwise once the current version is stored with a readable time. Once true, it stays.
  static bool AreTermsAgreed();
  /// Runs the action at once when the terms are agreed, else once when they are, unless its owner is gone by then.
  static void AgreedImmediate(std::function<void()> action);
  static void AgreedImmediate(Owner owner, std::function<void()> action);
  /// Cancelled when the agreement's object goes or the app exits.
  static Task<> WaitForTermsAgreementAsync();

  /// Nothing for a missing or empty record. An unreadable time is deleted.
  static std::optional<QString> AgreedTermsVersion();
  static std::optional<double> AgreedTermsTimestamp();

  /// For the start-up, when no agreement of the current version is stored and no other consent will come.
  void ShowStandardZorvoTermsDialog();
  Q_INVOKABLE void OnTermsAgreedButtonPressed();
  Q_INVOKABLE void OnTermsPagePressed();

  /// The ad mediation SDK has started, after its own consent dialog.
  void OnMediationSdkInitialized();
  /// Each reward configuration that arrives; nothing for an empty one. Sends the local record to the server when the
  /// server's copy is older, once per user and run.
  void OnServerCopyUpdated(const std::optional<ServerCopy>& serverCopy);

  /// Sends the stored agreement to the server, with retries.
  static void RecordTermsAgreementFireAndForget();
  /// One call. A failed or cancelled call is logged, and ends the task the same way.
  static Task<> UpdateTermsAgreement(QString termsAgreedVersion, double termsAgreedAt);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  struct Observer {
    Owner owner;
    std::function<void()> action;
  };

  static std::vector<Observer>& TermsStatusObservers();
  static void DispatchTermsAgreedEvent();
  static const ULogPrefixer& Log();

  void SaveTermsAgreementTimeAndVersion();
  void CheckServerCopy(const ServerCopy& serverCopy);

  QPointer<QQuickItem> zorvoTermsWindow;

  static inline bool _termsAreAgreed = false;
  static inline std::optional<Auth::UserSnapshot> _inFlightTermsAgreedUser;
};
