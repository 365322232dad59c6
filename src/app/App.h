// Puts the app together: the stand-ins, the engine, and the scenes and resources that they run.
#pragma once

#include "app/DevicePanelKey.h"
#include "devtools/menu/DeveloperMenuKey.h"
#include "engine/Engine.h"
#include "local/LocalPlatform.h"

class App {
 public:
  static constexpr auto kName = "Keltrum Solitaire";
  static constexpr auto kFirstScene = "boot";

  struct Settings {
    QString profile;
    bool isVerbose = false;
    BuildSwitches build;
    std::shared_ptr<const Clock> clock;
    std::shared_ptr<Speaker> speaker;
    /// The device lab's game loop, when the app runs as one.
    int scenario = TestLab::kNoScenario;
    QString resultsFile = {};
    /// The server's address; empty to run the local server inside the app.
    QUrl server;
    /// The link that the program was started with; empty for none.
    QString launchLink = {};
  };

  explicit App(const Settings& settings);

  Engine& GetEngine() { return _engine; }
  /// The simulated phone asked for the program to start again once this run has ended.
  bool WantsRestart() { return _platform.Device().WantsRestart(); }

 private:
  /// Fixes the locale that number and date texts follow. Qt wants that done before other threads exist, so it comes
  /// ahead of the stand-ins, which start theirs.
  struct DefaultLocale {
    DefaultLocale();
  };

  DefaultLocale _defaultLocale;
  LocalPlatform _platform;
  Engine _engine;
  DevicePanelKey _devicePanelKey{_engine.Window(), _platform.Device()};
  DeveloperMenuKey _developerMenuKey{_engine.Window()};
};
