// The player's agreement to the terms of service: its stored record, the code that waits for it, the in-app terms
// window, and the copy of it on the server.
#pragma once

#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"

class TermsAgreement : public Singleton<TermsAgreement> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kTERMS_AGREEMENT_VERSION = "1.0.3";

  static bool AreTermsAgreed();
  /// Runs the action at once when the terms are agreed, else once when they are.
  static void AgreedImmediate(std::function<void()> action);
  static Task<> WaitForTermsAgreementAsync();
};
