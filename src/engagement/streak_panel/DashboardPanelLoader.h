// Puts the streak panel on the dashboard for a player who may take part, and lets its tap open the streak window.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engagement/streak_loaders/StreakLoader.h"
#include "engagement/streak_window/StreakWindowLoader.h"
#include "framework/assets/InstantiationHandle.h"
#include "framework/logging/ULogPrefixer.h"

class StreakPointPanelDisplay;

class DashboardPanelLoader : public StreakLoader {
  Q_OBJECT
  QML_ELEMENT
  /// Where the panel goes, in the first place.
  Q_PROPERTY(QQuickItem* dashboardRightBar MEMBER dashboardRightBar)
  /// The loader of the streak window, which the panel's tap asks for a window.
  Q_PROPERTY(StreakWindowLoader* windowLoader MEMBER windowLoader)
  /// The key of the panel's template.
  Q_PROPERTY(QString streakDashboardDisplay MEMBER streakDashboardDisplay)

 public:
  static constexpr auto kPanelName = "Streak Dashboard Panel Display";

  QPointer<QQuickItem> dashboardRightBar;
  QPointer<StreakWindowLoader> windowLoader;
  QString streakDashboardDisplay;

  bool Spawned() const override { return _streakDashboardHandle.IsValid(); }
  /// Does nothing while there is no panel.
  Q_INVOKABLE void AllowPanelToBeTapped(bool tf);
  Q_INVOKABLE void OnButtonPressed();
  /// Null while there is none.
  StreakPointPanelDisplay* Panel() const;

 protected:
  void OnCreate() override;
  Task<> DoSpawnAsync(std::shared_ptr<UserRewardConfig> urc, CancellationToken cancellationToken) override;
  void DoDespawn() override;

 private:
  void OnDashboardConfigured();
  void ShowPanel(StreakPointPanelDisplay& panel, const std::shared_ptr<UserRewardConfig>& urc);

  static inline const ULogPrefixer _log = ULogPrefixer::Get("DashboardPanelLoader");
  InstantiationHandle<StreakPointPanelDisplay> _streakDashboardHandle;
};
