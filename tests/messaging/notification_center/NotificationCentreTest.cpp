// The notification centre on the dashboard: its badge, the count of its first opening, its two layouts, its closes
// and load failures, its back button, the identity changes that close it, and the trust in a centre that the server
// moved to another origin.
#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/IProxyUser.h"
#include "framework/FrameworkHooks.h"
#include "local/server/ServerProgram.h"
#include "messaging/notification_center/CentreOnDashboard.h"
#include "support/PageTaps.h"

using namespace testing;

namespace {

using NotificationCentre = CentreOnDashboard;

/// A page that asks for the back button as soon as it runs.
QByteArray PageAskingForTheBackButton(bool toDashboard) {
  // The %1 becomes a bare true or false, not a quoted string, because the handler refuses a
  // redirectToDashboard of another type.
  return QString(R"(<html><body style="background: #efe5cf"><h1>Older messages</h1><script>
      window.appBridge.postMessage('{"action":"setBackButton","visible":true,"redirectToDashboard":%1}');
    </script></body></html>)")
      .arg(toDashboard ? "true" : "false")
      .toUtf8();
}

TEST_F(NotificationCentre, TheBadgeCountsTheNewMessagesAndOpeningHidesItUntilTheNextUpdate) {
  // The rows run in order on one dashboard, and the order matters. A row with a count stands
  // before each null row, so the badge is up and the missing entry or map has to take it away.
  const struct {
    const char* centre;
    std::optional<QString> count;
  } cases[] = {
      {R"({"newMessages": 3})", "3"},
      {R"({"newMessages": 0})", std::nullopt},
      {R"({"newMessages": "12"})", "12"},
      // The entry is missing.
      {R"({"newMessages": null})", std::nullopt},
      {R"({"newMessages": 3})", "3"},
      // The map is missing.
      {"null", std::nullopt},
  };
  for (const auto& [centre, count] : cases) {
    FetchWithCentre(Json::parse(centre));
    // A count of 0 must hide the badge altogether, not show "0", hence the comparison with whether
    // the row has a count.
    EXPECT_EQ(app.Shown("Notification Centre Badge") != nullptr, count.has_value()) << centre;
    if (count) EXPECT_EQ(app.Shown("Notification Centre Count")->property("text").toString(), *count) << centre;
  }

  FetchWithCentre({{"newMessages", 3}});
  app.Screenshot("notification-centre-badge-three");
  OpenFromTheButton();
  CloseWith("Notification Centre Close");
  app.Advance(1);
  EXPECT_FALSE(app.Shown("Notification Centre Badge"));
  EXPECT_EQ(Centre().NewMessageCount(), 3) << "the count stays as it was";
  // Serves the same 3 again: the update itself brings the badge back, not a change in the number.
  FetchWithCentre({{"newMessages", 3}});
  EXPECT_TRUE(app.Shown("Notification Centre Badge"));
}

/// Whether the badge showed as the centre opened.
class FirstOpening : public CentreOnDashboard, public WithParamInterface<bool> {
 protected:
  /// The parameters of each "clicked_nc" event.
  std::vector<Json> Counted() const {
    // Collected afresh from the whole journal at each call, so a second opening that was counted
    // too would appear as a second element.
    std::vector<Json> counted;
    for (const Json& event : app.Journal("analytics")) {
      if (event["name"] == "clicked_nc") counted.push_back(event["parameters"]);
    }
    return counted;
  }
};

TEST_P(FirstOpening, IsCountedOnceARunAndOnlyWhenItShowsThePage) {
  const bool hadNewMessages = GetParam();
  // New messages are there while the openings below fail, so none of them goes uncounted merely
  // for want of a badge.
  FetchWithCentre({{"newMessages", 2}});

  // Neither a centre prepared without its page, nor one whose page fails, nor one closed as it loads shows a page.
  const Task<Command> prepared = Centre().OpenWithoutAnimation({}, std::nullopt, 1, true, std::nullopt);
  // Once finished, the task holds a command that would show the page. It is never executed here,
  // so the web view stays hidden.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return prepared.IsFinished(); }));
  EXPECT_FALSE(Centre().WebView()->WebViewVisible());
  // Awaited so that the tap on the button below meets a closed centre.
  app.Await(Centre().Close());
  pages.Serve("/nc/", {.body = "<p>broken</p>", .status = "500 Internal Server Error"});
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, [&] { return app.Shown("Error") != nullptr; }));
  app.Advance(0.5);
  app.Tap("Okay");
  // Both conditions are needed: a centre that is no longer visible may still be closing, and the
  // next tap must not fall into that time.
  ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible() && !Centre().IsClosing(); }, 5));
  pages.Serve("/nc/", {.stalls = true});
  app.Tap("Notification Centre Button");
  // The requests add up over the test: one from the prepared opening, one from the page that
  // failed, and this stalled one. Waiting for the third ensures that the load has begun before the
  // centre is closed.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return RequestsFor("/nc/") == 3; }));
  CloseWith("Notification Centre Close");
  EXPECT_THAT(Counted(), IsEmpty());

  pages.Serve("/nc/", {.body = kPage});
  // A fresh fetch sets the badge for the parameter: 2 shows it, 0 hides it. Without it, the
  // openings above would decide what the first shown page reports.
  FetchWithCentre({{"newMessages", hadNewMessages ? 2 : 0}});
  OpenFromTheButton();
  CloseWith("Notification Centre Close");
  OpenFromTheButton();
  // Exactly one element for two openings. The value is the text "True" or "False", not a JSON
  // boolean.
  EXPECT_THAT(Counted(), ElementsAre(Json{{"new_messages", hadNewMessages ? "True" : "False"}}));
}

INSTANTIATE_TEST_SUITE_P(NotificationCentre, FirstOpening, Bool());

TEST_F(NotificationCentre, APreparedOpeningShrinksOnlyAPopupsWindowAndShowsTheCloseButtonOfItsLayout) {
  pages.Serve("/nc/popup/5/", {.body = kPage});
  const struct {
    float scale;
    bool hasHeader;
    // The scale the window ends up with: 0.8 is kept, while 1.5 is held at 1.0, so a popup can
    // shrink the window but never enlarge it.
    double shown;
  } cases[] = {{0.8F, false, 0.8}, {1.0F, true, 1.0}, {1.5F, false, 1.0}};
  for (const auto& [scale, hasHeader, shown] : cases) {
    const Task<Command> open = Centre().OpenWithoutAnimation({{"mid", "5"}}, "5", scale, hasHeader, "popup");
    ASSERT_TRUE(WaitInRealTime(app, [&] { return open.IsFinished(); })) << scale;
    // The opening has only loaded the page so far; the command it returns makes the centre visible
    // when executed.
    Command show = open.Result();
    show.Execute();
    ASSERT_TRUE(ShowsThePage("/nc/popup/5/")) << scale;
    EXPECT_NEAR(Part("Notification Centre Window").scale(), shown, 1e-6) << scale;
    EXPECT_EQ(app.Shown("Notification Centre Header") != nullptr, hasHeader) << scale;
    // The two close buttons exclude each other: the header's layout has one, the layout without a
    // header the other. CloseWith below must therefore pick by hasHeader, or it would look for a
    // button that is not shown.
    EXPECT_EQ(app.Shown("Notification Centre Popup Close") != nullptr, !hasHeader) << scale;
    CloseWith(hasHeader ? "Notification Centre Close" : "Notification Centre Popup Close");
  }
}

TEST_F(NotificationCentre, ClosedWhileItsPageLoadsItEndsQuietlyAndOpensAgain) {
  // The line of a cancelled load is a verbose one.
  FrameworkHooks::Get().isVerboseLoggingEnabled = [] { return true; };
  pages.Serve("/nc/", {.stalls = true});
  app.Tap("Notification Centre Button");
  // Closing before the request has reached the server would not test a load cut short, so the test
  // waits for it in real time.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return RequestsFor("/nc/") == 1; }));
  app.Advance(0.5);
  EXPECT_FALSE(Part<AbstractButton>("Notification Centre Back").IsInteractable()) << "while it loads";
  app.Screenshot("notification-centre-loading");
  // Clears the lines of the opening, so that those checked below come from the close.
  app.ClearConsole();
  CloseWith("Notification Centre Close");
  app.Advance(1);
  EXPECT_FALSE(app.Shown("Alert Panel"));
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("NotificationCenterManager: notification center load failed because it was canceled")));
  // A cancelled load counts as no failure: it leaves its verbose line, but neither an error line
  // nor the alert.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("NotificationCenterManager"), IsEmpty());
  // The load had disabled the button, and its cancelled end has to enable it again, or the next
  // opening would start with a dead one.
  EXPECT_TRUE(Part<AbstractButton>("Notification Centre Back").IsInteractable());

  pages.Serve("/nc/", {.body = kPage});
  OpenFromTheButton();
}

TEST_F(NotificationCentre, APageThatFailsOrAServerThatIsDownEndsInTheErrorAlertAndAClosedCentre) {
  // An ASSERT in this lambda returns from the lambda alone, so after a failure here the test still
  // goes on with its next step.
  const auto expectTheErrorAndAClosedCentre = [&](const char* screenshot) {
    // A server that does not answer fails at the page's time-out.
    ASSERT_TRUE(WaitInRealTime(app, [&] { return app.Shown("Error") != nullptr; }));
    EXPECT_TRUE(app.Shown("Something went wrong! Please try again later."));
    // The centre has to close by itself while the alert is still up; "Okay" is tapped only
    // afterwards.
    ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible() && !Centre().IsClosing(); }, 5));
    app.Advance(0.5);
    if (screenshot) app.Screenshot(screenshot);
    app.Tap("Okay");
    // Waits for the alert to go, so that it cannot take the next tap on the dashboard.
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Alert Panel"); }, 5));
  };

  pages.Serve("/nc/", {.body = "<p>broken</p>", .status = "500 Internal Server Error"});
  app.Tap("Notification Centre Button");
  expectTheErrorAndAClosedCentre("notification-centre-error");
  pages.Serve("/nc/", {.body = kPage});
  OpenFromTheButton();
  CloseWith("Notification Centre Close");

  // From here nothing listens at the page's address, unlike the first part, where the server
  // answered with a status of 500.
  pages.Close();
  app.Tap("Notification Centre Button");
  expectTheErrorAndAClosedCentre(nullptr);
  app.Tap("Notification Centre Button");
  EXPECT_TRUE(Centre().IsNotificationCenterVisible()) << "the dashboard takes taps again";
  CloseWith("Notification Centre Close");
}

TEST_F(NotificationCentre, TheBackButtonWithoutHistoryHidesAndLeadsHomeOnlyWhenThePageAskedForThat) {
  for (const bool toDashboard : {true, false}) {
    pages.Serve("/nc/", {.body = PageAskingForTheBackButton(toDashboard)});
    OpenFromTheButton();
    ASSERT_TRUE(WaitInRealTime(app, [&] { return app.Shown("Notification Centre Back") != nullptr; })) << toDashboard;
    EXPECT_EQ(Centre().RedirectsToDashboard(), toDashboard);
    // Whatever loads from now on is the plain page, so a reload cannot ask for the back button a
    // second time.
    pages.Serve("/nc/", {.body = kPage});
    // Taken after the opening, so the checks below count only requests that the tap on the back
    // button causes.
    const int loads = RequestsFor("/nc/");
    app.ClearConsole();
    app.Advance(0.5);
    app.Tap("Notification Centre Back");
    // The page was opened afresh and has no history, so the tap always ends in this line; the flag
    // decides only whether the start page is loaded again.
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                Contains(HasText("NotificationCenterManager: go back button visible, but can't go back")));
    EXPECT_FALSE(app.Shown("Notification Centre Back")) << toDashboard;
    EXPECT_FALSE(Centre().RedirectsToDashboard()) << toDashboard;
    if (toDashboard) {
      ASSERT_TRUE(WaitInRealTime(app, [&] { return RequestsFor("/nc/") == loads + 1; }));
      ASSERT_TRUE(ShowsThePage("/nc/"));
    } else {
      (void)WaitInRealTime(app, [] { return false; }, 1);
      // The wait above can never succeed and simply lets its limit of 1 run out, which gives an
      // unwanted request time to arrive before the count is compared.
      EXPECT_EQ(RequestsFor("/nc/"), loads);
      EXPECT_TRUE(CentreSteps::ShowsItsPage());
    }
    // Looked up with Part because the button is hidden by now; it must still be usable for the
    // next page that asks for it.
    EXPECT_TRUE(Part<AbstractButton>("Notification Centre Back").IsInteractable()) << toDashboard;
    CloseWith("Notification Centre Close");
  }
}

TEST_F(NotificationCentre, AnIdentityChangeClosesTheCentreAndItsButtonWaitsForTheNewPlayersConfiguration) {
  // Written by the handler at the moment of the change, since the button may be usable again by
  // the time the test looks. Declared before the lifetime, it also outlives it, as the handler
  // holds a reference to it.
  std::optional<bool> interactableAtTheChange;
  const Lifetime listening;
  Auth::IdentityChanged().Subscribe(listening,
                                    [&](Auth::IProxyUser&) { interactableAtTheChange = Button().IsInteractable(); });
  const auto expectTheButtonToFollowTheConfiguration = [&] {
    ASSERT_TRUE(app.WaitUntil([&] { return interactableAtTheChange.has_value(); }));
    // The exchange empties the value, so the call after the sign-out waits for a new change
    // instead of reading the one from the sign-up.
    EXPECT_FALSE(*std::exchange(interactableAtTheChange, std::nullopt)) << "no configuration yet";
    // The cached configuration is what enables the button: null right after the change, and filled
    // once the new player's fetch is done.
    ASSERT_TRUE(app.WaitUntil([] { return UserDataManager::Instance()->GetUserRewardConfigCachedValue() != nullptr; }));
    EXPECT_TRUE(Button().IsInteractable());
  };

  // A sign-up closes the hidden centre too, which opens again at once afterwards.
  CredentialHandler::Instance()->SignUp("nell@keltrum.example", "Sturdy#Pass1");
  ASSERT_TRUE(app.WaitUntil([] { return Auth::User().IsStandardAccount(); }));
  expectTheButtonToFollowTheConfiguration();
  OpenFromTheButton();

  // A sign-out closes the open centre.
  app.Await(Auth::User().SignOutAsync());
  // Nothing here taps a close button; the sign-out alone has to bring the centre down.
  ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible() && !Centre().IsClosing(); }, 5));
  expectTheButtonToFollowTheConfiguration();
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

/// A centre that the server moved: its "nc_uri" names a page on an origin that is none of the app's own, served here.
class MovedCentre : public Test {
 protected:
  // Posts 'close' as soon as it runs. Were the message accepted, the centre would vanish, which
  // the last check of the test would notice.
  static constexpr auto kForeignPage = R"(<html><body><h1>Somewhere else</h1><script>
      window.appBridge.postMessage('close');
    </script></body></html>)";

  /// Asks for the back button, and is one link all over, to a page of yet another origin.
  QByteArray CentrePage() const {
    return QString(R"(<html><body style="margin: 0; background: #efe5cf">
        <a href="%1" style="position: fixed; inset: 0"><h1>Messages</h1></a><script>
        window.appBridge.postMessage('{"action":"setBackButton","visible":true,"redirectToDashboard":false}');
      </script></body></html>)")
        .arg(elsewhere.At("/page/").toString())
        .toUtf8();
  }

  // A missing header gives an empty string, so the comparison with the token fails normally
  // instead of reading past the end of the headers.
  static QString Header(const TestWebServer::Request& request, const QByteArray& name) {
    const auto found = request.headers.find(name);
    return found == request.headers.end() ? QString() : QString::fromUtf8(found->second);
  }

  // The order of these members matters, as they are initialised from top to bottom: the port goes
  // into the address, the address into the settings the app starts with, and the centre's server
  // then takes the same port.
  const quint16 port = ServerProgram::FreePort();
  const QString moved = QString("http://localhost:%1/nc/").arg(port);
  DashboardApp dashboard{{.driver = {.serverSettings = {{"remoteConfig", {{"nc_uri", moved.toStdString()}}}}}}};
  Driver& app = dashboard.app;
  /// After the app, since a server needs the application object.
  TestWebServer centre{port};
  TestWebServer elsewhere;
};

TEST_F(MovedCentre, GetsThePlayersTokenAndItsBridgeWhileAPageOfAnyOtherOriginGetsNeither) {
  centre.Serve("/nc/", {.body = CentrePage()});
  elsewhere.Serve("/page/", {.body = kForeignPage});
  dashboard.Open();
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, CentreSteps::ShowsItsPage));
  EXPECT_EQ(CentreSteps::Centre().WebView()->View()->Url().host(), "localhost");
  const QString bearer = "Bearer " + app.Await(Auth::User().GetIdTokenAsync(false));
  // One request exactly, so the headers read below belong to the load that showed the page.
  ASSERT_THAT(centre.RequestsFor("/nc/"), SizeIs(1));
  // Compared without printing, since a failure's output would show the token.
  EXPECT_TRUE(Header(centre.RequestsFor("/nc/")[0], "authorization") == bearer) << "the player's token";
  EXPECT_TRUE(Header(centre.RequestsFor("/nc/")[0], "zorvo-auth") == bearer) << "the player's token";
  ASSERT_TRUE(WaitInRealTime(app, [&] { return app.Shown("Notification Centre Back") != nullptr; }))
      << "the page's message reached the app";

  app.ClearConsole();
  PageTaps taps;
  // The warning appears only after the foreign page has loaded and posted its message, so once it
  // is there, that page's request can be examined.
  ASSERT_TRUE(taps.TapUntil(app, *CentreSteps::Centre().WebView()->View(), [&] {
    return !app.ConsoleLines(Console::Level::Warning).filter("refused a message from the untrusted page").isEmpty();
  })) << taps.WhatTookThem();
  ASSERT_THAT(elsewhere.RequestsFor("/page/"), SizeIs(1));
  // The tap leads there from a page that did get the token, so this shows that the headers do not
  // travel along with the link.
  EXPECT_THAT(elsewhere.RequestsFor("/page/")[0].headers, Not(Contains(Key("authorization"))));
  EXPECT_THAT(elsewhere.RequestsFor("/page/")[0].headers, Not(Contains(Key("zorvo-auth"))));
  EXPECT_TRUE(CentreSteps::Centre().IsNotificationCenterVisible()) << "its close was refused";
}

}  // namespace
