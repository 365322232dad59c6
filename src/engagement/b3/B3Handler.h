// The dashboard's way into the retired B3 wallet: its button with a blinking deprecation warning, the first-use
// tutorial and the overview window. The wallet and its event are off in this app, so the handler hides all of it.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlEngine>

#include "engine/scene/Component.h"
#include "framework/logging/ULogPrefixer.h"

class B3Handler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* dashboardButton MEMBER dashboardButton)
  Q_PROPERTY(QQuickItem* walletOverview MEMBER walletOverview)
  Q_PROPERTY(QQuickItem* tutorial MEMBER tutorial)
  Q_PROPERTY(QQuickItem* deprecationWarning MEMBER deprecationWarning)
  /// Its `color` blinks between the two colours.
  Q_PROPERTY(QQuickItem* deprecationWarningIcon MEMBER deprecationWarningIcon)
  Q_PROPERTY(QColor deprecationWarningColorStart MEMBER deprecationWarningColorStart)
  Q_PROPERTY(QColor deprecationWarningColorEnd MEMBER deprecationWarningColorEnd)
  /// Seconds of each half of a blink.
  Q_PROPERTY(double deprecationWarningDuration MEMBER deprecationWarningDuration)
  /// Both off unless a scene turns them on.
  Q_PROPERTY(bool walletEnabled MEMBER _walletEnabled)
  Q_PROPERTY(bool eventEnabled MEMBER _eventEnabled)

 public:
  static constexpr auto kTUTORIAL_DONE = "b3TutorialDone";
  static constexpr auto kWARNING_SHOWN = "b3DeprecationWarningShown";

  QPointer<QQuickItem> dashboardButton;
  QPointer<QQuickItem> walletOverview;
  QPointer<QQuickItem> tutorial;
  QPointer<QQuickItem> deprecationWarning;
  QPointer<QQuickItem> deprecationWarningIcon;
  QColor deprecationWarningColorStart = QColor::fromRgbF(1, 235.0F / 255, 4.0F / 255, 1);
  QColor deprecationWarningColorEnd = QColor::fromRgbF(1, 0, 0, 1);
  double deprecationWarningDuration = 2;

  static const ULogPrefixer& Log();

  /// Stored, and saved at once.
  static bool HasShownDeprecationWarning();
  static void SetHasShownDeprecationWarning(bool hasShown);
  /// Every handler in the loaded scenes, active or not, shows the warning again.
  static void ResetDeprecationWarning();

  /// Shows the button once the user data exists, when the wallet and its event are both on; nothing starts it.
  Routine SetUp();

  Q_INVOKABLE void OnWalletOverviewButtonPressed();

 protected:
  void OnEnable() override;

 private:
  void HideAll();
  void ShowDeprecationWarning();
  void StopDeprecationWarning();

  bool _walletEnabled = false;
  bool _eventEnabled = false;
};
