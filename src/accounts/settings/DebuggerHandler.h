// The QA panel of the account view: the ad SDKs' own debugging screens and a sign-out of every account on the device.
// A production build that is no debug build offers none of it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class DebuggerHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* devSettingsContainer MEMBER devSettingsContainer)
  Q_PROPERTY(QQuickItem* mediationDebuggerContainer MEMBER mediationDebuggerContainer)
  Q_PROPERTY(QQuickItem* adQualityDebuggerContainer MEMBER adQualityDebuggerContainer)
  Q_PROPERTY(QQuickItem* levelChangerContainer MEMBER levelChangerContainer)
  Q_PROPERTY(QQuickItem* signOutButtonContainer MEMBER signOutButtonContainer)
  Q_PROPERTY(QQuickItem* levelDisplayLabel MEMBER levelDisplayLabel)

 public:
  /// No account has it, so every account of the maker's other apps is signed out.
  static constexpr auto kSIGN_OUT_EVERYTHING_UID = "DEBUG_SIGN_OUT_EVERYTHING";

  QPointer<QQuickItem> devSettingsContainer;
  QPointer<QQuickItem> mediationDebuggerContainer;
  QPointer<QQuickItem> adQualityDebuggerContainer;
  QPointer<QQuickItem> levelChangerContainer;
  QPointer<QQuickItem> signOutButtonContainer;
  QPointer<QQuickItem> levelDisplayLabel;

  static bool IsMediationDebuggerAvailable() { return IsQaBuild(); }
  static bool IsAdQualityDebuggerAvailable() { return IsQaBuild(); }
  static bool IsSignOutButtonAvailable() { return IsQaBuild(); }
  static bool IsLevelChangerAvailable();
  static bool ShouldShowDebuggerContainer();

  Q_INVOKABLE void OpenMediationDebugger();
  Q_INVOKABLE void OpenAdQualityDebugger();
  /// Returns at once.
  Q_INVOKABLE void SignOutOfEverything();
  Q_INVOKABLE void ChangeLevel(int levelDelta);

 protected:
  void OnEnable() override;

 private:
  /// A debug or a staging build.
  static bool IsQaBuild();
  static void ShowError(const QString& message);
  static Task<> SignOutOfEverythingAsync();
};
