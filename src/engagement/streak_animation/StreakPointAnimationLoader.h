// Brings the game scene's streak panel and quest pop-up for a player who may take part in the streak programme.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include <functional>

#include "engagement/streak_loaders/StreakLoader.h"
#include "engagement/streak_window/StreakWindowLoader.h"
#include "framework/assets/InstantiationHandle.h"

class QuestProgressAnimation;
class StreakPointAnimation;

/// Spawned only while both pieces are there; a spawn starts by releasing whichever is.
class StreakPointAnimationLoader : public StreakLoader {
  Q_OBJECT
  QML_ELEMENT
  /// The keys of the two templates.
  Q_PROPERTY(QString streakPointAnimationRef MEMBER streakPointAnimationRef)
  Q_PROPERTY(QString questProgressAnimationRef MEMBER questProgressAnimationRef)
  Q_PROPERTY(QQuickItem* streakPointAnimationContainer MEMBER streakPointAnimationContainer)
  Q_PROPERTY(QQuickItem* questProgressAnimationContainer MEMBER questProgressAnimationContainer)
  /// The loader that the quest pop-up asks for the streak window.
  Q_PROPERTY(StreakWindowLoader* streakWindowLoader MEMBER streakWindowLoader)

 public:
  static constexpr auto kStreakPointAnimationName = "Streak Point Animation";
  static constexpr auto kQuestProgressAnimationName = "Quest Progress Animation";

  QString streakPointAnimationRef;
  QString questProgressAnimationRef;
  QPointer<QQuickItem> streakPointAnimationContainer;
  QPointer<QQuickItem> questProgressAnimationContainer;
  QPointer<StreakWindowLoader> streakWindowLoader;

  bool Spawned() const override {
    return _streakPointAnimationHandle.IsValid() && _questProgressAnimationHandle.IsValid();
  }

 protected:
  Task<> DoSpawnAsync(std::shared_ptr<UserRewardConfig> urc, CancellationToken cancellationToken) override;
  void DoDespawn() override;

 private:
  template <class T>
  using Remember = std::function<void(InstantiationHandle<T>, T&)>;

  Task<> LoadStreakPointAnimation(CancellationToken token);
  Task<> LoadQuestProgressAnimation(CancellationToken token);
  /// Never fails: what goes wrong is logged.
  template <class T>
  Task<> LoadAnimationAsync(Remember<T> rememberHandle, QString assetRef, QPointer<QQuickItem> container,
                            std::function<void()> finished, CancellationToken token);
  void OpenStreakWindow() const;

  InstantiationHandle<StreakPointAnimation> _streakPointAnimationHandle;
  InstantiationHandle<QuestProgressAnimation> _questProgressAnimationHandle;
};
