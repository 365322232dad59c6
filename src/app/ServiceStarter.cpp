#include "app/ServiceStarter.h"

#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "framework/lifetime/RootSingleton.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"

namespace {

struct Step {
  const char* label;
  void (*create)();
  bool (*exists)();
  int framesAfter;
};

template <class T>
constexpr Step StepFor(const char* label, int framesAfter) {
  return {label, &T::EnsureCreated, &T::IsCreated, framesAfter};
}

/// In the order of their dependencies. The remote settings stand in for the ad mediator, whose first reading makes
/// them, until ads arrive.
constexpr std::array kSteps{
    StepFor<TermsAgreement>("TermsAgreement", 1),           StepFor<PrivacyManager>("PrivacyManager", 1),
    StepFor<UserTrackingManager>("UserTrackingManager", 2), StepFor<BackendManager>("BackendManager", 3),
    StepFor<UserDataManager>("UserDataManager", 1),         StepFor<RemoteConfig>("RemoteConfig", 3),
};

Task<> Run(Step step) {
  if (step.exists()) {
    Console::Error(QString(step.label) + " unexpectedly already exists - something else might have created it");
    co_return;
  }
  try {
    step.create();
  } catch (...) {
    Console::Error(QString("Failed to initialize ") + step.label + ": " + MessageOf(std::current_exception()));
  }
  for (int frame = 0; frame < step.framesAfter; ++frame) co_await Wait::NextFrame();
}

}  // namespace

void ServiceStarter::OnStart() {
  static bool hasStarted = false;
  if (!std::exchange(hasStarted, true)) TaskExtensions::FireAndForget(CreateServices());
}

Task<> ServiceStarter::CreateServices() {
  RootSingleton::Link<UserTrackingManager, UserDataManager>();
  for (const Step& step : kSteps) co_await Run(step);
  // Until the ad mediator's own consent dialog exists, the app's terms window asks for the first agreement.
  if (!TermsAgreement::AreTermsAgreed()) TermsAgreement::Instance()->ShowStandardZorvoTermsDialog();
}

#include "moc_ServiceStarter.cpp"
