// The window of a page action that waits for the server: made from its template as the action begins, it shows the
// stock alert when the action fails, and the action lasts until it has gone.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <exception>

#include "engine/scene/Component.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "shell/alerts/Alert.h"

/// `End` is how the window goes: the button of its alerts calls it.
template <std::derived_from<Component> Window, void (Window::*End)()>
class PageActionWindow {
 public:
  explicit PageActionWindow(QQmlComponent* windowTemplate)
      : _item(Resources::Instantiate(windowTemplate)), _window(Find::On<Window>(_item)) {}

  /// Null once the window has gone.
  QPointer<Window> Get() const { return _window; }

  /// Ends the window, if it is still there.
  static Alert::Action EndOf(QPointer<Window> window) {
    return {Owner::App(), [window] {
              if (window) (window.data()->*End)();
            }};
  }

  /// Logs the failure under `source`, with a crash report, and tells the player with the stock alert, whose button
  /// ends the window.
  void ShowFailure(const std::exception_ptr& failure, const QString& source) const {
    ULog::Log(failure, source, false, true);
    Alert::SomethingWentWrong(EndOf(_window)).Show();
  }

  /// Frame by frame, until the window has gone or gone inactive.
  FrameWait UntilGone() const {
    return Wait::While([item = _item] { return item && SceneObject::IsActiveInHierarchy(item); });
  }

 private:
  QPointer<QQuickItem> _item;
  QPointer<Window> _window;
};
