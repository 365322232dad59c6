#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "messaging/chains/ReferralEventProcessorConfig.h"
#include "messaging/referral/ReferralShareHandler.h"
#include "platform/ShareSheet.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

class FakeShareSheet final : public ShareSheet {
 public:
  FakeShareSheet() { Install(this); }
  ~FakeShareSheet() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeShareSheet)

  /// Text and title of each share, in order.
  std::vector<std::pair<QString, QString>> shared;

  void ShareText(const QString& text, const QString& title) override { shared.emplace_back(text, title); }
};

/// The chain that the app ships, walked for the referral page of a guest's account view in the game scene.
class ReferralActions : public Test {
 protected:
  ReferralActions() { app.Start(); }

  bool Post(const QString& message) {
    return app.Await(
        ReferralEventProcessorConfig::Retrieve()->HandleJsMessage(message, std::make_shared<ReferralArgs>(nullptr)));
  }

  Driver app;
  FakeShareSheet sheet;
};

TEST_F(ReferralActions, TheShareActionHandsAReferralLinkToTheShareSheetAndLogsAnyOtherMessage) {
  const QString link = "https://keltrumsolitaire.links.example/r?zorvo_action=redeemReferralCode&zorvo_code=K7Q2";
  const struct {
    QString message;
    bool isHandled;
    QString line;
    bool shares = false;
  } cases[] = {
      {R"({"action":"SHAREreferralURL","referralUrl":")" + link + R"("})", true,
       "ReferralShareHandler: ShareReferralUrl called with referralUrl: "
       "https://keltrumsolitaire.links.example/r?zorvo_action=redeemReferralCode&zorvo_code=<hidden>",
       true},
      {R"({"action":"shareReferralUrl","referralUrl":""})", true,
       "ReferralShareHandler: ShareReferralUrl called with referralUrl: "},
      {R"({"action":"shareReferralUrl"})", true, "ReferralShareHandler: missing valid referralUrl key"},
      {R"({"action":"shareReferralUrl","referralUrl":7})", true, "ReferralShareHandler: missing valid referralUrl key"},
      {R"({"action":"shareReferralUrl","referralUrl":{"href":"https://a.example"}})", true,
       "missing valid referralUrl key"},
      {R"({"action":"","referralUrl":"https://a.example"})", false,
       R"('{"action":"","referralUrl":"https://a.example"}' is not formatted correctly)"},
      {R"({"referralUrl":"https://a.example"})", false, R"(could not parse '{"referralUrl":"https://a.example"}')"},
      {R"({"action":"openExternal","link":"https://a.example"})", false,
       R"(ReferralEventProcessorConfig: did not handle '{"action":"openExternal","link":"https://a.example"}')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    app.ClearConsole();
    sheet.shared.clear();
    EXPECT_EQ(Post(c.message), c.isHandled);
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText(c.line)));
    if (c.shares) {
      EXPECT_THAT(sheet.shared, ElementsAre(Pair(ReferralShareHandler::kSHARE_TEXT + link, "Zorvo Referral Link")));
    } else {
      EXPECT_THAT(sheet.shared, IsEmpty());
    }
  }
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(ReferralActions, AGuestsPanelAsksForNoReferralLink) {
  QQuickItem* view = app.Instantiate(R"(
    Item {
      width: 540; height: 960
      PillButton { id: details; objectName: "Details Row"; text: "Details" }
      PillButton { id: ledger; objectName: "Ledger Row"; text: "Ledger"; y: 100 }
      ReferralPanel { objectName: "Panel"; detailsButton: details; ledgerButton: ledger }
    })");
  app.Step(5);
  QQuickItem* details = Find::AtPath(view, "Details Row");
  ASSERT_TRUE(details);
  EXPECT_FALSE(SceneObject::IsActiveSelf(details)) << "a guest has no referral row";

  app.ClearConsole();
  QMetaObject::invokeMethod(Find::Named("Panel"), "openDetails");
  app.Step(5);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("ERROR: ReferralManager => CreateReferralToken: guests have no referral link")));
  EXPECT_FALSE(details->property("interactable").toBool());
  EXPECT_FALSE(app.Shown("Referral Panel"));
  EXPECT_THAT(
      app.Journal("server_call"),
      Not(Contains(ResultOf([](const Json& call) { return call.value("function", ""); }, "zorvosdk-createReferral"))));
  SceneObject::Destroy(view);
}

}  // namespace
