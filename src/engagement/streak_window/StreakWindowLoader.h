// Makes the streak window on request, and removes it when it closes, when a scene it must not share is loaded, or
// when the player may no longer take part.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include "engagement/streak_loaders/StreakLoader.h"
#include "framework/assets/InstantiationHandle.h"
#include "framework/logging/ULogPrefixer.h"

class StreakWindow;

class StreakWindowLoader : public StreakLoader {
  Q_OBJECT
  QML_ELEMENT
  /// The key of the window's template.
  Q_PROPERTY(QString streakWindow MEMBER streakWindow)
  /// While any of these scenes is loaded, the window is not kept.
  Q_PROPERTY(QStringList excludedScenes MEMBER excludedScenes)

 public:
  static constexpr auto kHolderName = "Streak Window Inactive.Temp";
  static constexpr auto kWindowName = "Streak Window";

  QString streakWindow;
  QStringList excludedScenes;

  bool Spawned() const override { return _streakWindowHandle.IsValid(); }
  /// For buttons, and the quest pop-up's open command.
  Q_INVOKABLE void OpenStreakWindow() { SpawnFireAndForget(); }
  /// Null while there is none.
  StreakWindow* Window() const;

 signals:
  void onLoading();
  void onUnloading();
  void onVisible();

 protected:
  void OnEnable() override;
  Task<> DoSpawnAsync(std::shared_ptr<UserRewardConfig> urc, CancellationToken cancellationToken) override;
  void DoDespawn() override;

 private:
  Task<> Open(CancellationToken token);
  void Show(StreakWindow& window);
  void DespawnIfNoValidScene();

  static inline const ULogPrefixer _log = ULogPrefixer::Get("StreakWindowLoader");
  InstantiationHandle<StreakWindow> _streakWindowHandle;
};
