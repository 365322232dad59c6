// The app's curtain. It covers every move between the dashboard and the game with clouds, decides on the very first
// load where the player goes, swaps the scenes beneath it through UI messages, and lifts when the scene below asks.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/views/SceneLoader.h"
#include "engine/views/UIView.h"
#include "framework/logging/ULogPrefixer.h"
#include "shell/consent/AttWindowHandler.h"
#include "shell/play/PlayHandler.h"

/// Each load of the loading scene makes a new one; the static state lasts for the whole run. It is never the active
/// scene while another is loaded, since the routes read the active scene's name.
class LoadingHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SceneLoader* gameLoader MEMBER GameLoader)
  Q_PROPERTY(SceneLoader* dashboardLoader MEMBER DashboardLoader)
  Q_PROPERTY(PlayHandler* playHandler MEMBER playHandler)
  /// The game's title, shown behind the clouds on the very first load.
  Q_PROPERTY(QQuickItem* background MEMBER Background)
  /// Plays the states named by `kCloudsIn` and `kCloudsOut`. Declare it before this handler.
  Q_PROPERTY(Animator* cloudAnimation MEMBER CloudAnimation)
  Q_PROPERTY(UIView* view MEMBER view)
  /// Waits one more second before the clouds leave; a mistake, so each hide says so.
  Q_PROPERTY(bool delayIsAfterTransitionIn MEMBER _delayIsAfterTransitionIn)
  /// The lengths of the two clips, in seconds of game time.
  Q_PROPERTY(double cloudsInClip MEMBER cloudsInClip)
  Q_PROPERTY(double cloudsOutClip MEMBER cloudsOutClip)
  Q_PROPERTY(AttWindowHandler* attWindowHandler MEMBER attWindowHandler)

 public:
  static constexpr auto kCloudsIn = "Animation - Cloud In - Legacy";
  static constexpr auto kCloudsOut = "Animation - Cloud Out - Legacy";

  using LoadingScreenEvent = Event<bool>;

  /// No loading screen has been hidden yet since the process started in "boot".
  static bool IsFirstLoad() { return _isFirstLoad; }
  static bool HasFinishedFirstLoad() { return !_isFirstLoad; }
  /// The process started in "boot". Nothing sets it false; the other branches serve runs that start elsewhere.
  static bool StartedInBootScene() { return true; }
  /// Set when a move starts, emptied when the loading scene goes.
  static const QString& DestinationScene() { return _destinationScene; }
  /// Each time the clouds leave; true only when the very first loading screen after boot is leaving.
  static inline LoadingScreenEvent OnLoadingScreenTransitionOut;

  QPointer<SceneLoader> GameLoader;
  QPointer<SceneLoader> DashboardLoader;
  QPointer<PlayHandler> playHandler;
  QPointer<QQuickItem> Background;
  QPointer<Animator> CloudAnimation;
  QPointer<UIView> view;
  double cloudsInClip = 0;
  double cloudsOutClip = 0;
  QPointer<AttWindowHandler> attWindowHandler;

  /// The game scene has loaded beneath: the play gate runs its ad.
  void StartPlay();
  /// For a binding of the scene; only says so.
  Q_INVOKABLE void DashboardSceneLoaded();

 signals:
  /// True as the clouds come in, false as they leave.
  void loadingScreenTransition(bool transitionIn, bool firstLoad);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  Routine WaitForBackendAndTerms();
  Routine LoadSceneCor();
  /// To the scene beneath, by way of the unload message of the scene that goes.
  Routine StartLoading(QString scene);
  Routine HideLoadingScreen();

  void LoadScene();
  void OnMessage(const QString& message);
  void AllowGameToStart();
  void AdWasDismissed();
  void FreeResources() const;

  double TimeLeftForCloudsIn() const;
  void CloudsIn(bool firstLoad);
  void CloudsOut(bool firstLoad);
  bool AreCloudsShown() const;

  static const ULogPrefixer& Log();

  bool _delayIsAfterTransitionIn = false;
  /// Scaled engine time; 0 until the clip first plays.
  double _cloudsInStartTime = 0;
  /// Held while the title covers the first load, under which nothing moves until the clouds come.
  Registration _makingUnderTitle;

  static inline bool _isFirstLoad = true;
  static inline QString _destinationScene;
};
