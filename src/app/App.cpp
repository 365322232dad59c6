#include "app/App.h"

#include "app/Catalogue.h"
#include "data/config/Constants.h"
#include "engine/core/Console.h"
#include "framework/threading/ThreadHelper.h"
#include "framework/time/TimeEx.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/play/PlayHandler.h"

namespace {

constexpr auto kBundleIdentifier = "com.tembrix.keltrumsolitaire";

}  // namespace

App::App(const Settings& settings)
    : _platform(settings.profile, settings.server, settings.clock),
      _engine({.identifier = kBundleIdentifier,
               .dataPath = settings.profile,
               .build = settings.build,
               .clock = settings.clock,
               .speaker = settings.speaker}) {
  Console::SetEnabled(settings.isVerbose);
  Catalogue::Register();
  Application::BeforeFirstScene.Subscribe(Constants::Prefs::SetFirstRunValue);
  Application::BeforeFirstScene.Subscribe(TimeEx::Install);
  Application::AfterFirstScene.Subscribe(ThreadHelper::Poller::EnsureCreated);
  // There is no loading screen yet to send a freshly loaded game through the play gate.
  PlatformGameManager::OnGameLoaded.Subscribe(Owner::App(), [] {
    if (auto* gate = PlayHandler::Instance()) gate->ShowAd();
  });
}
