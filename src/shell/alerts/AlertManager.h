// Queues the alerts and puts one at a time on the panel.
#pragma once

#include <deque>

#include "framework/lifetime/Singleton.h"
#include "shell/alerts/Alert.h"
#include "shell/alerts/AlertPanel.h"

class AlertManager : public Singleton<AlertManager> {
 public:
  void Show(const Alert& alert);
  void Dismiss(const Alert& alert);

 private:
  void ShowNext();
  void OnDismiss();

  std::deque<Alert> _queue;
  std::optional<Alert> _currentAlert;
  /// Held only while an alert is on screen.
  QPointer<AlertPanel> _alertPanel;
};
