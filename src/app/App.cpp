#include "app/App.h"

#include "app/Catalogue.h"
#include "data/config/Constants.h"
#include "engine/core/Console.h"
#include "framework/threading/ThreadHelper.h"
#include "framework/time/TimeEx.h"

namespace {

constexpr auto kBundleIdentifier = "com.tembrix.keltrumsolitaire";

}  // namespace

App::App(const Settings& settings)
    : _platform(settings.profile),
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
}
