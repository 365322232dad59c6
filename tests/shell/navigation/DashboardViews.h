// A dashboard scene with the five main views and the background, as its view manager would switch them.
#pragma once

#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/views/UIMessages.h"
#include "shell/navigation/UIController.h"
#include "support/Driver.h"

/// Each view is an item of its own name. The dashboard leaves to the left; the others come from the bottom.
inline QString DashboardViewsQml(const QString& extra = {}) {
  return Format(R"(Item {{
    anchors.fill: parent
    UIController {{
      id: controller
      dashboard: dashboardView; background: backgroundView; auth: authView
      account: accountView; verification: verificationView; cashOut: cashOutView
    }}
    Item {{ objectName: "Background"; anchors.fill: parent
      UIView {{ id: backgroundView; showOn: ["dashboard"]; showPreset: "Zorvo/None" }} }}
    Item {{ objectName: "Dashboard"; anchors.fill: parent
      UIView {{ id: dashboardView; showOn: ["dashboard"]; hideOn: ["auth", "account", "cashout"]
               showPreset: "Zorvo/FromLeft"; hidePreset: "Zorvo/ToLeft" }} }}
    Item {{ objectName: "Auth"; anchors.fill: parent
      UIView {{ id: authView; startsHidden: true; showOn: ["auth"]; hideOn: ["dashboard"]
               showPreset: "Zorvo/FromBottom"; hidePreset: "Zorvo/ToBottom" }}
      PillButton {{ anchors.centerIn: parent; text: "Close the sign-in view"; onClicked: controller.ToDashboard() }} }}
    Item {{ objectName: "Account"; anchors.fill: parent
      UIView {{ id: accountView; startsHidden: true; showOn: ["account"]; hideOn: ["dashboard"]
               showPreset: "Zorvo/FromBottom"; hidePreset: "Zorvo/ToBottom" }} }}
    Item {{ objectName: "Verification"; anchors.fill: parent
      UIView {{ id: verificationView; startsHidden: true }} }}
    Item {{ objectName: "CashOut"; anchors.fill: parent
      UIView {{ id: cashOutView; startsHidden: true; showOn: ["cashout"]; hideOn: ["dashboard"]
               showPreset: "Zorvo/FromBottom"; hidePreset: "Zorvo/ToBottom" }} }}
    {0}
  }})",
                extra);
}

inline UIController& Controller() {
  return *UIController::Instance();
}

inline UIView& ViewOf(UIController::View view) {
  return *Controller().GetUIView(view);
}

/// The UI messages sent from now on.
class SentMessages {
 public:
  SentMessages() {
    UIMessages::Received.Subscribe(_lifetime, [this](const QString& message) { _sent << message; });
  }

  const QStringList& operator()() const { return _sent; }

 private:
  Lifetime _lifetime;
  QStringList _sent;
};
