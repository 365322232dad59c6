// Switches the dashboard scene's main views: it sends their UI messages, chooses how they slide, tells whether the
// bare dashboard is showing, and lets a flow open a view and wait until it has arrived.
#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/views/UIView.h"
#include "framework/lifetime/SingleInstance.h"

class UIController : public SingleInstance<UIController> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UIView* dashboard MEMBER Dashboard)
  Q_PROPERTY(UIView* background MEMBER Background)
  Q_PROPERTY(UIView* account MEMBER Account)
  Q_PROPERTY(UIView* auth MEMBER Auth)
  Q_PROPERTY(UIView* verification MEMBER Verification)
  Q_PROPERTY(UIView* cashOut MEMBER CashOut)

 public:
  /// The category of every slide preset.
  static constexpr auto kSLIDE_PRESET_CATEGORY = "Zorvo";

  enum class View { Dashboard, Auth, Account, Verification, CashOut };
  Q_ENUM(View)
  /// Each name is also the name of the preset it selects.
  enum class ShowAnimation { FromLeft, FromRight, FromTop, FromBottom, None };
  Q_ENUM(ShowAnimation)
  enum class HideAnimation { ToLeft, ToRight, ToTop, ToBottom, None };
  Q_ENUM(HideAnimation)
  using Visibility = UIView::Visibility;

  QPointer<UIView> Dashboard;
  QPointer<UIView> Background;
  QPointer<UIView> Account;
  QPointer<UIView> Auth;
  QPointer<UIView> Verification;
  /// May be absent.
  QPointer<UIView> CashOut;

  /// The views themselves come and go as the scene's messages say.
  Q_INVOKABLE void ToDashboard();
  Q_INVOKABLE void ToAuth();
  Q_INVOKABLE void ToSettings();
  Q_INVOKABLE void ToCashOut();

  /// Null, with an error line, for a value that names no view.
  UIView* GetUIView(View view) const;
  View GetCurrentView() const { return _currentView; }

  /// The dashboard's show preset goes to the background too.
  void ChangeShowAnimation(View view, ShowAnimation animation);
  void ChangeHideAnimation(View view, HideAnimation animation);
  static void DisableSceneObjectWhenHidden(UIView* view, bool toggle);
  static void ToggleSceneObject(QQuickItem* object);

  /// The dashboard is fully shown and no other main view is even on its way.
  Q_INVOKABLE bool IsViewingDashboard() const;

  /// Opens the view when asked and it is neither shown nor showing, then waits until it reaches one of
  /// `finishStates` (shown, when empty). The verification view cannot be opened from here.
  Task<UIView*> WaitForViewStateAsync(View which, bool shouldOpen, CancellationToken cancelToken,
                                      QList<Visibility> finishStates = {});
  /// Ends when the view reaches one of `states` or is destroyed; cancelled with the token, this controller or the app.
  Task<> WaitForAsync(QPointer<UIView> view, CancellationToken cancelToken, QList<Visibility> states);

 private:
  void NavigateTo(View view);

  View _currentView = View::Dashboard;
};
