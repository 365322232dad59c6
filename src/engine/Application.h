// The state of the app as a whole: how it was built, whether it is in front, and its end.
#pragma once

#include <QString>

#include "engine/core/Event.h"

/// Fixed when the app is built. `isDebug` turns on developer behaviour; compiling with symbols does not.
struct BuildSwitches {
  bool isStaging = false;
  bool isDebug = false;
  bool isIos = false;
  /// Off, no ad SDK starts and every play goes on at once.
  bool adsEnabled = true;
};

class Application {
 public:
  static inline Event<> BeforeFirstScene;
  static inline Event<> AfterFirstScene;
  /// These three are raised after the components' hooks of the same meaning.
  static inline Event<bool> PauseChanged;
  static inline Event<bool> FocusChanged;
  static inline Event<> Quitting;

  static const BuildSwitches& Build() { return _build; }
  static QString Version();
  static QString Identifier() { return _identifier; }
  /// The folder that holds all the app stores.
  static QString DataPath() { return _dataPath; }

  /// False before the engine starts and while it tears the scenes down.
  static bool IsPlaying() { return _isPlaying; }
  /// Cancelled when the app quits, just after the quit hooks.
  static CancellationToken ExitToken();

  /// While paused no frames run. Only QML animations go on, for whatever covers the app.
  static bool IsPaused() { return _isPaused; }
  static void SetPaused(bool isPaused);
  static bool HasFocus() { return _hasFocus; }
  static void SetFocus(bool hasFocus);

  /// Ends the app once the current frame is over.
  static void Quit(int exitCode = 0);
  static std::optional<int> RequestedExitCode() { return _requestedExitCode; }

 private:
  friend class Engine;
  static void AnnounceQuit();

  static inline BuildSwitches _build;
  static inline QString _identifier;
  static inline QString _dataPath;
  static inline bool _isPlaying = false;
  static inline bool _isPaused = false;
  static inline bool _hasFocus = true;
  static inline std::optional<int> _requestedExitCode;
};
