// The gate that a player passes before each game: it asks for the ad before play, guards the wait for that ad's end,
// and tells everyone whether the game may start or the ad was closed early.
#pragma once

#include <QQmlListProperty>

#include "engine/input/AbstractButton.h"
#include "engine/views/SceneLoader.h"
#include "framework/lifetime/SingleInstance.h"

/// One lives in the loading scene and one in the game scene, at the same time. The events and the wait for an ad's
/// callback are static, so each gate sees what the other started.
class PlayHandler : public SingleInstance<PlayHandler> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* playPopup MEMBER PlayPopup)
  /// Makes `interactiveButtons` interactive again whenever a deal starts.
  Q_PROPERTY(bool gameSceneIsReused MEMBER GameSceneIsReused)
  Q_PROPERTY(QQmlListProperty<AbstractButton> interactiveButtons READ InteractiveButtons)
  /// Loads the game when the play popup is answered on the dashboard.
  Q_PROPERTY(SceneLoader* loader MEMBER Loader)
  /// Switched together by `ToggleButtons`.
  Q_PROPERTY(QQmlListProperty<AbstractButton> buttons READ Buttons)
  /// Lets the game start also while the active scene is neither the loading screen nor a game.
  Q_PROPERTY(bool postAdWatchFromDashboard MEMBER PostAdWatchFromDashboard)

 public:
  /// Whether the gate gives up on an ad's callbacks after a while. A registered service replaces the default.
  class IPlayHandlerConfiguration {
   public:
    virtual ~IPlayHandlerConfiguration() = default;
    virtual bool UseAdTimeout() const = 0;
  };

  class DefaultConfig final : public IPlayHandlerConfiguration {
   public:
    bool UseAdTimeout() const override { return true; }
  };

  /// Seconds of game time.
  static constexpr double kAdTimeoutDuration = 5.0;

  /// An ad started, and neither its completion nor its dismissal has come yet.
  static inline bool WaitingForAdCallback = false;

  /// The game may start.
  static inline Event<> PostAdWatch;
  /// The play popup was closed without playing.
  static inline Event<> OnDismissPopup;
  /// The player left the app during the ad; the game does not start.
  static inline Event<> OnAdDismissed;
  /// The ad's callbacks did not come in time; the game starts all the same.
  static inline Event<> OnAdCallbacksTimedOut;

  QPointer<QQuickItem> PlayPopup;
  bool GameSceneIsReused = false;
  QPointer<SceneLoader> Loader;
  bool PostAdWatchFromDashboard = false;

  /// With no ad to show, the gate opens inside this call. Callers start it only once the last pass has ended.
  Q_INVOKABLE void ShowAd();
  /// In a game scene the gate; on the dashboard the loader.
  Q_INVOKABLE void PrePlay();

  Q_INVOKABLE void ShowPopup();
  Q_INVOKABLE void OnClosePopupButtonPressed();
  Q_INVOKABLE void OnWatchAdButtonPressed();

  void ToggleButtons(bool active);
  void RestoreInteractiveButtons();

  QQmlListProperty<AbstractButton> InteractiveButtons();
  QQmlListProperty<AbstractButton> Buttons();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  Routine SendSceneStartOnceReady();
  Routine AdNotWatchedTimer();

  /// False when no ad started, also when asking failed.
  bool AskMediatorToShowAd();
  void ListenToMediator(bool isListening);
  void OnAdWatchComplete();
  void OnAdNotWatched();
  void OnAdWatchTimedOut();
  void PostAd();
  void StopWatchdog();

  const IPlayHandlerConfiguration& Config() const;

  QList<QPointer<AbstractButton>> _interactiveButtons;
  QList<QPointer<AbstractButton>> _buttons;
  /// A registered configuration service, if any.
  QPointer<Component> _handlerConfig;
  DefaultConfig _defaultConfig;
  RoutineHandle _adTimeoutCor;
};
