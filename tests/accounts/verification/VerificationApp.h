// The code entry view in a scene of its own over the running backend, as the dashboard holds it, and the ways a
// player uses it.
#pragma once

#include "accounts/verification/VerificationHandler.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/Stage.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"

class VerificationApp {
 public:
  static constexpr auto kScene = R"(
    Item {
      SoundEffectsPlayer {}
      UIController { verification: code.view }
      VerificationView { id: code }
    })";

  /// With `functions`, its calls go through them.
  explicit VerificationApp(InterceptedFunctions* functions = nullptr) {
    if (functions) functions->Intercept();
    app.DefineScene("loading", kScene);
    app.Start("loading");
    BootServices::Create();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
  }

  VerificationHandler& View() const { return *VerificationHandler::Instance(); }

  /// Shows the strategy's code entry and waits until the view has come in.
  void Show(std::shared_ptr<VerificationController> controller) {
    View().Show(std::move(controller));
    EXPECT_TRUE(
        app.WaitUntil([this] { return View().VerificationView->GetVisibility() == UIView::Visibility::Visible; }));
  }

  bool IsViewShown() const {
    return View().VerificationView && View().VerificationView->GetVisibility() != UIView::Visibility::NotVisible;
  }

  /// What the six boxes show, joined.
  QString Boxes() const {
    QString code;
    for (int box = 1; box <= VerificationHandler::kNUM_DIGITS; ++box) {
      code += Find::Named(QString("Code Box %1").arg(box))->property("text").toString();
    }
    return code;
  }

  QString Text(const QString& name) const {
    const QQuickItem* item = app.Shown(name);
    return item ? item->property("text").toString() : QString();
  }

  /// A real tap where the item is drawn, whether or not it takes it.
  void TapAt(const QString& name) {
    QQuickItem* item = Find::Named(name);
    ASSERT_TRUE(item) << name.toStdString();
    app.Tap(item->mapToItem(Stage::Get(), item->boundingRect().center()));
  }

  Driver app;
};
