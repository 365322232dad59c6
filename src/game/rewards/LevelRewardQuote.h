// A small panel that quotes, at the start of a game, how many points the next game pays.
#pragma once

#include "engine/motion/Animator.h"
#include "framework/lifetime/Singleton.h"

class LevelCompletedResult;
class UserRewardConfig;

/// It slides in when a deal starts and out once the player is playing. It stays quiet while a finished game is being
/// reported, for a player who is signed out, when the quote has not changed, and in scenes where it is not allowed.
class LevelRewardQuote : public Singleton<LevelRewardQuote> {
  Q_OBJECT
  QML_ELEMENT
  /// Takes the integer "Appear": 1 shown, 0 hidden.
  Q_PROPERTY(Animator* animator MEMBER _animator)
  Q_PROPERTY(QQuickItem* quoteAmount MEMBER _quoteAmount)
  /// The sliding container; a scale of 0.05 or less counts as hidden.
  Q_PROPERTY(QQuickItem* container MEMBER _container)
  Q_PROPERTY(bool showOnSceneLoad MEMBER ShowOnSceneLoad)
  /// When not empty, the quote shows only while one of these scenes is loaded.
  Q_PROPERTY(QStringList restrictToScenes MEMBER restrictToScenes)
  Q_PROPERTY(bool showOnPointsEarned MEMBER ShowOnPointsEarned)
  Q_PROPERTY(bool ignoreLevelComplete MEMBER IgnoreLevelComplete)

 public:
  static constexpr auto Appear = "Appear";
  /// What the label shows until a quote arrives.
  static constexpr auto kResetText = "0 000";
  static constexpr double kHideCheckSeconds = 3;

  QPointer<Animator> _animator;
  QPointer<QQuickItem> _quoteAmount;
  QPointer<QQuickItem> _container;
  bool ShowOnSceneLoad = true;
  QStringList restrictToScenes;
  bool ShowOnPointsEarned = false;
  bool IgnoreLevelComplete = false;

  Q_INVOKABLE void ShowPanel();
  /// Also for the streak window, when it opens over a visible quote.
  Q_INVOKABLE void HidePanel();
  bool IsVisible() const;
  /// For the end of the appear clip.
  Q_INVOKABLE void OnAppearAnimationDone();

  void GameLoaded();
  void GameStart();
  void LevelComplete(const std::shared_ptr<LevelCompletedResult>& result);
  void PointAnimationDone();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsAllowed() const;
  void SubscribeEvents();
  void UnsubscribeEvents();
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config);
  void OnSceneLoaded(const QString& sceneName);
  void OnUIMessage(const QString& message);
  void ResetState();
  void SetQuote(const QString& text);
  QString Quote() const;
  void RestartHideCheck();

  Routine CheckToHide();
  Routine ResetWhenHidden();
  Task<> SetupUI();
  Task<> ShowAfterPoints();

  bool _firstLoad = false;
  bool _gameLoaded = false;
  bool _subscribedEvents = false;
  bool _levelCompleted = false;
  bool _waitingToReset = false;
  RoutineHandle _checkToHideCor;
  Lifetime _subscriptions;
};
