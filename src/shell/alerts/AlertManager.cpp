/*
 * Queues alerts and shows them one at a time in a panel. With A and then B shown, B waits until
 * the panel reports A dismissed, and `OnDismiss` moves on to it.
 */
#include "shell/alerts/AlertManager.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"

void AlertManager::Show(const Alert& alert) {
  Console::Log("AlertManager.Show()");
  _queue.push_back(alert);
  ShowNext();
}

void AlertManager::Dismiss(const Alert& alert) {
  Console::Log("AlertManager.Dismiss()");
  if (_alertPanel && alert == _currentAlert) return _alertPanel->Dismiss();

  const auto waiting = std::ranges::find(_queue, alert);
  if (waiting == _queue.end()) return;
  // Removed before its handler runs, so a handler that dismisses it again finds nothing.
  _queue.erase(waiting);
  std::invoke(alert.OnDismiss());
}

void AlertManager::ShowNext() {
  Console::Log(Format("AlertManager.ShowNext(): {0} alerts in queue", _queue.size()));
  if (_alertPanel || _queue.empty()) return;

  _alertPanel = AlertPanel::Instance();
  _currentAlert = _queue.front();
  _queue.pop_front();
  _alertPanel->SetOnDismiss({this, [this] { OnDismiss(); }});
  _alertPanel->Show(*_currentAlert);
}

void AlertManager::OnDismiss() {
  Console::Log("AlertManager.OnDismiss()");
  // Cleared first, because `ShowNext` returns at once while a panel is set.
  _alertPanel.clear();
  _currentAlert.reset();
  ShowNext();
}
