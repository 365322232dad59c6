/*
 * Sends page messages and deep links through the shipped event chain and checks what each does:
 * console lines, opened addresses, sounds, the back button, and the centre itself. Post and Follow
 * await the chain and return whether something handled the input. Args ties the input to a centre,
 * and links without it, or with another scheme, must do nothing. Fakes record opened addresses and
 * sounds, so the tests clear those records and the console before a step whose effects they check
 * alone.
 */
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "messaging/MessagingFakes.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/RealTime.h"

using namespace testing;

namespace {

/// The chain that the app ships, walked for a centre of the game scene, where a first run lands and no popup waits.
class PageActions : public Test {
 protected:
  PageActions() {
    // Members are constructed before this body runs, so the fake opener already exists when the
    // app starts.
    app.Start();
    centre = NotificationCenterManager::Instance();
  }

  // Made anew at each call from the current pointer, so it has to be called while the centre still
  // exists.
  std::shared_ptr<const NotificationCenterArgs> Args() const {
    return std::make_shared<const NotificationCenterArgs>(centre);
  }

  bool Post(const QString& message) {
    return app.Await(NotificationCenterEventProcessorConfig::Retrieve()->HandleJsMessage(message, Args()));
  }

  bool Follow(const QString& link, EventArgsPtr args) {
    return app.Await(
        NotificationCenterEventProcessorConfig::Retrieve()->Handle(DeepLinkInfo::Create(link), std::move(args), true));
  }

  QQuickItem* BackButton() const {
    // Inactive items are included because the button is hidden until a page asks for it; otherwise
    // the search would miss it.
    for (QQuickItem* item : Find::Subtree(centre->Item(), Find::Inactive::Include)) {
      if (item->objectName() == "Notification Centre Back") return item;
    }
    return nullptr;
  }

  int FetchesOfRewardConfig() const {
    return static_cast<int>(std::ranges::count_if(app.Journal("server_call"), [](const Json& call) {
      return call.value("function", "") == "zorvosdk-userRewardConfig";
    }));
  }

  Driver app;
  FakeUrlOpener opener;
  // Becomes null by itself when the centre is destroyed, as the last test does.
  QPointer<NotificationCenterManager> centre;
};

TEST_F(PageActions, EachMessageIsTakenByItsActionAndAMalformedOneIsReportedWithoutActing) {
  ASSERT_TRUE(centre);
  struct Case {
    QString message;
    // Says that a handler took the message, not that the action worked: launchApp without a bundle
    // id is reported and still true. It is false when no usable action could be read.
    bool isHandled;
    /// A line that the console must show, if any.
    QString line;
    // Empty for most rows, which then check that nothing was opened. The file: and plain http:
    // addresses are among these refusals.
    QList<QUrl> opened = {};
    QStringList heard = {};
  };
  // Action names and sound names are matched without regard to case: "LaunchApp" works like
  // "launchApp", and "CHIME" plays. The text 5 is valid JSON but no object, so it ends as an
  // unhandled message rather than as a parse error.
  const std::vector<Case> cases{
      {R"({"action":"launchApp"})", true, "LaunchAppHandler: missing bundle id in launch app deep link"},
      {R"({"action":"LaunchApp","bundleId":"com.example.absent"})", true,
       "App 'com.example.absent' not installed and no fallback url provided"},
      {R"({"action":"launchApp","bundleId":"com.example.absent","fallbackUrl":"https://store.example/absent"})",
       true,
       "Launching fallback url: 'https://store.example/absent'",
       {QUrl("https://store.example/absent")}},
      {R"({"action":"launchApp","bundleId":"com.example.absent","fallbackUrl":"file:///etc/passwd"})", true,
       "will not open 'file:///etc/passwd'"},
      {R"({"action":"openExternal","link":"https://example.org/a?b=1"})",
       true,
       "opening 'https://example.org/a?b=1'",
       {QUrl("https://example.org/a?b=1")}},
      {R"({"action":"openExternal","link":"msgcenter://reload"})", true,
       "ignoring 'msgcenter://reload' because it targets self"},
      {R"({"action":"openExternal","link":"http://example.org/plain"})", true,
       "will not open 'http://example.org/plain'"},
      {R"({"action":"openExternal","link":7})", true, "OpenExternalLinkHandler: expected 'link' argument"},
      {R"({"action":"playSound","sound":"CHIME"})", true, "", {}, {"uiAlert"}},
      {R"({"action":"playSound","sound":5})", true,
       "couldn't play sound because no sound name was provided or the format was wrong"},
      {R"({"action":"playSound","sound":"trumpet"})", true, "could not play trumpet because it was not found"},
      {R"({"action":"setBackButton"})", true, "BackButtonHandler: missing 'visible' key"},
      {R"({"action":"setBackButton","visible":"yes"})", true, "have visible key, but it is the wrong type"},
      {R"({"action":"setBackButton","visible":true,"redirectToDashboard":1})", true,
       "have redirectToDashboard key, but it is the wrong type"},
      {R"({"action":"setBackButton","visible":false})", true, "missing 'redirectToDashboard' key"},
      {R"({"action":"launchSequence"})", true, "LaunchSequence: failed to parse launch auth flow option"},
      {R"({"action":"launchSequence","auth":"yes"})", true, "failed to parse 'auth' option from 'yes'"},
      {R"({"action":"launchSequence","auth":"TRUE","goToNc":3})", true, "LaunchSequence: dashboard is not active"},
      {R"({"action":""})", false, R"('{"action":""}' is not formatted correctly)"},
      {R"({"action":5})", false, R"(could not parse '{"action":5}')"},
      {R"({"link":"https://example.org"})", false, "could not parse"},
      {"[1,2]", false, "could not parse '[1,2]'"},
      {"5", false, "did not handle '5'"},
      {"{broken", false, "couldn't parse '{broken' to JSON due to: "},
      {"nothingOfOurs", false, "NotificationCenterEventProcessorConfig: did not handle 'nothingOfOurs'"},
  };
  for (const Case& test : cases) {
    // All three records are emptied for each row, or the effects of one message would count for
    // the next.
    app.ClearConsole();
    opener.opened.clear();
    app.Speaker().heard.clear();
    EXPECT_EQ(Post(test.message), test.isHandled) << test.message.toStdString();
    if (!test.line.isEmpty()) {
      EXPECT_THAT(app.ConsoleLines(), Contains(HasText(test.line))) << test.message.toStdString();
    }
    EXPECT_EQ(opener.opened, test.opened) << test.message.toStdString();
    EXPECT_EQ(app.Speaker().heard, test.heard) << test.message.toStdString();
  }
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());

  // The link parser's refusal ends the walk, as a handler's failure does, and surfaces as the app's uncaught error.
  opener.opened.clear();
  for (const char* link : {"https://example.org/a b", "javascript:alert(1)"}) {
    const QString message = QString(R"({"action":"openExternal","link":"%1"})").arg(link);
    const Task<bool> walk = NotificationCenterEventProcessorConfig::Retrieve()->HandleJsMessage(message, Args());
    // A walk that failed is finished too, so this wait ends without asking for a result that the
    // walk does not have.
    EXPECT_TRUE(app.WaitUntil([&] { return walk.IsFinished(); })) << link;
  }
  EXPECT_THAT(opener.opened, IsEmpty());
  EXPECT_THAT(app.TakeUncaught(), Contains(HasText("not an absolute URI")));
}

TEST_F(PageActions, NoLineShowsTheCodeOfALinkInAMessage) {
  app.ClearConsole();
  const char* messages[] = {
      R"({"action":"","url":"https://a.example/r?zorvo_code=K7Q2"})",
      R"({broken https://a.example/r?zorvo_code=K7Q2)",
      R"({"action":"launchApp","bundleId":"com.example.absent","fallbackUrl":"https://a.example/r?zorvo_code=K7Q2"})",
  };
  for (const char* message : messages) {
    // Raised as the web view's own signal instead of through Post, so that the path from the page
    // to the chain is covered, with whatever it logs on the way.
    centre->WebView()->JsMessage.Raise(message);
  }
  // Raising the signal returns no task to await, so the app is stepped to let the handling run.
  app.Step(5);
  EXPECT_THAT(app.ConsoleLines().filter("zorvo_code"), Not(IsEmpty())) << "the messages were reported";
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Launching fallback url: 'https://a.example/r?zorvo_code=")));
  EXPECT_THAT(opener.opened, ElementsAre(QUrl("https://a.example/r?zorvo_code=K7Q2"))) << "the app still opens it";
  // The name of the parameter may stay in a line, but its value may not. The check above that such
  // lines exist keeps this one from passing on an empty console.
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
}

TEST_F(PageActions, AMessageWithAnEmptyActionIsReportedByEveryHandlerOnce) {
  EXPECT_FALSE(Post(R"({"action":""})"));
  // Compared with the chain's own size, so a handler added later has to report the message as
  // well, once and no more.
  EXPECT_THAT(app.ConsoleLines().filter("is not formatted correctly"),
              SizeIs(NotificationCenterEventProcessorConfig::Retrieve()->Handlers().size()));
}

TEST_F(PageActions, TheBackButtonFollowsThePageAndOnlyThePageMessageMovesIt) {
  EXPECT_TRUE(Post(R"({"action":"setBackButton","visible":true,"redirectToDashboard":true})"));
  EXPECT_TRUE(SceneObject::IsActiveSelf(BackButton()));
  EXPECT_TRUE(centre->RedirectsToDashboard());
  // Turns both values back first, so that the link below would have something to change if it
  // acted.
  EXPECT_TRUE(Post(R"({"action":"setBackButton","visible":false,"redirectToDashboard":false})"));
  EXPECT_FALSE(SceneObject::IsActiveSelf(BackButton()));
  EXPECT_FALSE(centre->RedirectsToDashboard());
  // The same request as a link is not taken, even with the centre's arguments, and leaves the
  // state as it was.
  EXPECT_FALSE(Follow("msgcenter://setBackButton?visible=true&redirectToDashboard=true", Args()));
  EXPECT_FALSE(centre->RedirectsToDashboard());
}

TEST_F(PageActions, ALinkActsOnlyWhenThePageOfACentrePostedIt) {
  app.Speaker().heard.clear();
  EXPECT_TRUE(Follow("msgcenter://PlaySound?sound=chime", Args()));
  EXPECT_THAT(app.Speaker().heard, ElementsAre("uiAlert"));
  // As a link, a failed launch returns false, although the same action posted as a message counts
  // as handled.
  EXPECT_FALSE(Follow("msgcenter://launchApp", Args()));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("missing bundle id in launch app deep link")));

  // From outside, or with another scheme, nothing acts, however the link is named.
  app.Speaker().heard.clear();
  // The same sound played above with the centre's arguments; only those are missing here.
  EXPECT_FALSE(Follow("msgcenter://playSound?sound=chime", EventArgs::Empty()));
  EXPECT_FALSE(Follow("zorvomessage://playSound?sound=chime", Args()));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("NotificationCenterActionHandler: not handling zorvomessage://")));
  EXPECT_THAT(app.Speaker().heard, IsEmpty());
}

TEST_F(PageActions, TheCentresOwnActionsAnswerOnceTheirWorkHasFinished) {
  // Starting the app may already have fetched the configuration, so only the difference is
  // checked.
  const int fetches = FetchesOfRewardConfig();
  // The bare word works without JSON around it, as does RELOAD below, whatever its case.
  EXPECT_TRUE(Post("updateUserRewardConfig"));
  EXPECT_EQ(FetchesOfRewardConfig(), fetches + 1);

  const Task<bool> reload = NotificationCenterEventProcessorConfig::Retrieve()->HandleJsMessage("RELOAD", Args());
  // A reload waits for a real page to load, so it is followed in real time instead of through
  // Post.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return reload.IsFinished(); }));
  EXPECT_TRUE(reload.Result());
  EXPECT_TRUE(centre->IsNotificationCenterVisible());
  EXPECT_TRUE(centre->WebView()->WebViewVisible());

  EXPECT_TRUE(Post(R"({"action":"close"})"));
  EXPECT_FALSE(centre->IsNotificationCenterVisible());
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(PageActions, AnActionForACentreThatIsGoneStillCountsAsHandled) {
  // Taken before the centre is destroyed, and the only link to it afterwards; Args() called later
  // would start from a null pointer.
  const auto args = Args();
  SceneObject::Destroy(centre->Item());
  // Lets the destruction take effect before the messages are sent.
  app.Step(2);
  for (const QString& message :
       {QString(R"({"action":"close"})"), QString("reload"), QString(R"({"action":"setBackButton","visible":true})")}) {
    // The last message lacks redirectToDashboard, yet it is handled like the others.
    EXPECT_TRUE(app.Await(NotificationCenterEventProcessorConfig::Retrieve()->HandleJsMessage(message, args)))
        << message.toStdString();
  }
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("notification center no longer exists")));
}

}  // namespace
