/*
 * Covers how popup messages from the player's reward configuration are read, shown one after
 * another in the notification centre, and reported as finished. A typical test calls CheckFor,
 * which stores the messages, zeroes the event counter and starts a check, then waits for a popup's
 * page, closes it, and has ExpectTheEnd confirm that one AllPopUpsClosed arrived. Page paths carry
 * the message id, so the requests counted for a path tell which messages were opened. The
 * remaining tests start a check without asking for the event, or let a loading screen start it.
 */
#include <gtest/gtest.h>

#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "messaging/notification_center/CentreOnDashboard.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "shell/boot/LoadingHandler.h"

using namespace testing;

namespace {

// An absent or null id does not make ReadMessage refuse the entry: it is read with id 0, and the
// id is judged later. Refused are ids that are no whole number or do not fit an int, such as 1e12,
// a type that is not text, and an entry that is not a map.
TEST(PopupMessages, AnEntryNamesItsMessageByAnyIdThatConvertsToAWholeNumber) {
  const struct {
    const char* entry;
    // Holds nullopt where the whole entry is refused, which differs from 0, the id of an entry
    // that was read without one.
    std::optional<int> id;
  } cases[] = {
      {R"({"mid": 12, "type": "a"})", 12},
      {R"({"mid": 12.0})", 12},
      {R"({"mid": " 12 "})", 12},
      {R"({"type": "b"})", 0},
      {R"({"mid": null})", 0},
      {R"({"mid": "twelve"})", std::nullopt},
      {R"({"mid": [12]})", std::nullopt},
      {R"({"mid": 1e12})", std::nullopt},
      {R"({"mid": 12, "type": 5})", std::nullopt},
      {R"([12])", std::nullopt},
  };
  for (const auto& [entry, id] : cases) {
    const auto message = NotificationCenterPopups::ReadMessage(nlohmann::ordered_json::parse(entry));
    EXPECT_EQ(message ? std::optional(message->MessageId) : std::nullopt, id) << entry;
  }
  const auto typed = NotificationCenterPopups::ReadMessage(nlohmann::ordered_json::parse(R"({"mid": 3, "type": "a"})"));
  // FAIL leaves the test here, so typed is only dereferenced below when it holds a message.
  if (!typed) FAIL() << "a message with a type is read";
  EXPECT_EQ(typed->MessageType, "a");
}

/// Checks for the popups that the test puts into the dashboard's reward configuration, each with its event.
class PopupChecks : public CentreOnDashboard {
 protected:
  // Id 11 gets a page as well, although no test expects to see it: a malformed entry with that id
  // would then have something to load if it were wrongly opened.
  PopupChecks() {
    for (const int id : {11, 12, 13}) pages.Serve(PopupPage(id).toUtf8(), {.body = kPage});
    Popups().AllPopUpsClosed.Subscribe(listening, [this] { ++allClosed; });
  }

  static QString PopupPage(int id) { return QString("/nc/popup/%1/").arg(id); }
  static Json Message(int id, const char* type = "news") { return {{"mid", id}, {"type", type}}; }

  // Messages are keyed by arbitrary names, as in {"first": ..., "second": ...}. The counter is
  // zeroed after the fetch and before the check, so only events from this check are counted.
  // Passing true asks for the event at the end.
  void CheckFor(const Json& messages) {
    FetchWithCentre({{"popupMessages", messages}});
    allClosed = 0;
    Popups().CheckForMessagesFireAndForget(true);
  }

  /// The check ended, and said so once.
  void ExpectTheEnd() {
    // A failed ASSERT leaves only this helper, so the calling test carries on with its own checks.
    ASSERT_TRUE(app.WaitUntil([] { return !Popups().PopUpDisplayed(); }, 5));
    // Five further frames give a surplus event time to arrive, so a count of 1 means once and not
    // merely at least once.
    app.Step(5);
    EXPECT_EQ(allClosed, 1);
  }

  // Declared before listening and so destroyed after it, as members go in reverse order; the
  // subscribed lambda writes to this counter.
  int allClosed = 0;
  const Lifetime listening;
};

// Every bad entry stands before a good one with id 12, so the popup for 12 appears only if the
// check steps over the bad entry instead of stopping there.
TEST_F(PopupChecks, AMalformedEntryIsSkippedAndTheCheckStillEndsWithItsEvent) {
  const struct {
    const char* what;
    Json entry;
  } cases[] = {
      {"not a map", 5},
      {"an id that is no number", {{"mid", "eleven"}, {"type", "a"}}},
      {"a type that is no text", {{"mid", 11}, {"type", 7}}},
      {"an id below 1", Message(0)},
  };
  for (const auto& [what, entry] : cases) {
    CheckFor({{"first", entry}, {"second", Message(12, "welcome")}});
    EXPECT_TRUE(Popups().PopUpDisplayed()) << what;
    ASSERT_TRUE(ShowsThePage(PopupPage(12))) << what;
    CloseWith("Notification Centre Popup Close");
    ExpectTheEnd();
  }
  // The third case carries id 11 with a type that is a number, so a request here would mean that
  // the type was not checked before the page was opened.
  EXPECT_EQ(RequestsFor(PopupPage(11).toUtf8()), 0);
  // The entry's id and type travel in the page's query, so the "welcome" given to CheckFor comes
  // back as type=welcome.
  EXPECT_THAT(pages.RequestsFor(PopupPage(12).toUtf8()).back().path.toStdString(),
              EndsWith("&action=ncPopupDeepLink&mid=12&popupSeen=true&type=welcome"));

  // With no usable entry the event is raised within the call itself: the count is already 1 with
  // no frame run in between.
  CheckFor({{"only", 5}});
  EXPECT_FALSE(Popups().PopUpDisplayed()) << "nothing to show";
  EXPECT_EQ(allClosed, 1);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(PopupChecks, ACheckThatFindsAnotherShowingHearsOnceTheOthersPopupsHaveClosed) {
  // Coming back to the dashboard checks without the event; a game that ends meanwhile asks with it.
  FetchWithCentre({{"popupMessages", {{"a", Message(12)}}}});
  Popups().CheckForMessagesFireAndForget(false);
  ASSERT_TRUE(ShowsThePage(PopupPage(12)));
  // The second check has no messages of its own, yet its event is held back while popup 12, opened
  // by the first check, is still up. The count goes from 0 to 1 only after that popup is closed.
  CheckFor(Json::object());
  ASSERT_TRUE(Popups().PopUpDisplayed()) << "the caller waits for the event";
  EXPECT_EQ(allClosed, 0);
  CloseWith("Notification Centre Popup Close");
  ExpectTheEnd();
}

TEST_F(PopupChecks, APopupIsSmallerWithoutAHeaderAndItsCloseGivesTheCentreBackItsLayout) {
  CheckFor({{"a", Message(12)}});
  ASSERT_TRUE(ShowsThePage(PopupPage(12)));
  EXPECT_NEAR(Part("Notification Centre Window").scale(), NotificationCenterPopups::kPopupScale, 1e-6);
  EXPECT_FALSE(app.Shown("Notification Centre Header"));
  CloseWith("Notification Centre Popup Close");
  ExpectTheEnd();
  EXPECT_EQ(Part("Notification Centre Window").scale(), 1);
  // The header's own active flag is read, since the centre around it has closed and neither part
  // would be on screen.
  EXPECT_TRUE(SceneObject::IsActiveSelf(&Part("Notification Centre Header")));
  EXPECT_FALSE(SceneObject::IsActiveSelf(&Part("Notification Centre Popup Close")));
}

TEST_F(PopupChecks, TheNextPopupOpensOnlyOnceTheLastHasHidden) {
  // Stays empty if CloseFinished never comes, so the comparison with true at the end fails for a
  // missing event as well as for a wrong order.
  std::optional<bool> hiddenBeforeTheNextOpened;
  Centre().CloseFinished.Subscribe(listening, [&] {
    // Only the first close is recorded. By the second, the console names id 13 in any case, which
    // would overwrite the answer with false.
    if (!hiddenBeforeTheNextOpened) {
      hiddenBeforeTheNextOpened = app.ConsoleLines().filter("popup message found with id 13").isEmpty();
    }
  });
  CheckFor({{"a", Message(12)}, {"b", Message(13)}});
  ASSERT_TRUE(ShowsThePage(PopupPage(12)));
  CloseWith("Notification Centre Popup Close");
  ASSERT_TRUE(ShowsThePage(PopupPage(13)));
  // A full second passes so that a late effect of the first close would show itself on popup 13.
  app.Advance(1);
  EXPECT_TRUE(CentreSteps::ShowsItsPage()) << "the last close did not take the next popup down";
  CloseWith("Notification Centre Popup Close");
  ExpectTheEnd();
  EXPECT_EQ(hiddenBeforeTheNextOpened, true);
}

// Message 13 is still waiting when the identity changes, and its page is served, so only the
// check's own stop keeps it from being requested. The waiting caller must still get its one event.
TEST_F(PopupChecks, APlayerWhoSignsInMidPopupSeesNoneOfTheLastPlayersOtherMessages) {
  CheckFor({{"a", Message(12)}, {"b", Message(13)}});
  ASSERT_TRUE(ShowsThePage(PopupPage(12)));
  // The identity change closes the centre, which would otherwise make way for the guest's next message.
  CredentialHandler::Instance()->SignUp("nell@keltrum.example", "Sturdy#Pass1");
  ASSERT_TRUE(app.WaitUntil([] { return Auth::User().IsStandardAccount(); }));
  ExpectTheEnd();
  app.Advance(2);
  EXPECT_EQ(RequestsFor(PopupPage(13).toUtf8()), 0);
  EXPECT_FALSE(Centre().IsNotificationCenterVisible());
}

TEST_F(PopupChecks, ACentreThatGoesMidPopupEndsTheCheck) {
  pages.Serve(PopupPage(13).toUtf8(), {.stalls = true});
  // The first pass destroys the centre while the popup's page shows. The second does so while page
  // 13 is requested but stalled, when the check is still waiting for it to load.
  for (const bool hasShown : {true, false}) {
    CheckFor({{"a", Message(hasShown ? 12 : 13)}});
    if (hasShown) {
      ASSERT_TRUE(ShowsThePage(PopupPage(12)));
    } else {
      ASSERT_TRUE(WaitInRealTime(app, [&] { return RequestsFor(PopupPage(13).toUtf8()) == 1; }));
    }
    // As leaving its scene takes it.
    SceneObject::Destroy(Centre().Item());
    ExpectTheEnd();
    EXPECT_FALSE(NotificationCenterManager::IsCreated()) << hasShown;
  }
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

// Giving up the wait only logs a timeout. The popup stays open, and it ends when the player closes
// the late page or dismisses the web view's error.
TEST_F(PopupChecks, APageLaterThanThirtySecondsIsNoLongerAwaitedAndShowsWhenItComesOrItsErrorWhenItNeverDoes) {
  for (const bool comes : {true, false}) {
    const int id = comes ? 12 : 13;
    pages.Serve(PopupPage(id).toUtf8(), {.body = kPage, .stalls = !comes, .waits = comes});
    // The page of this case outlasts the popup's wait, but not the centre's own.
    Centre().WebView()->setProperty("timeoutMs", comes ? 120'000 : 30'000);
    // Without this the timeout line of the first pass would satisfy the wait of the second at
    // once.
    app.ClearConsole();
    const double start = Time::Now(TimeBase::Real);
    CheckFor({{"a", Message(id)}});
    ASSERT_TRUE(app.WaitUntil(
        [&] { return !app.ConsoleLines().filter("NotificationCenterPopups: popup message timed out").isEmpty(); }, 40))
        << comes;
    EXPECT_NEAR(Time::Now(TimeBase::Real) - start, NotificationCenterPopups::kNC_POPUP_MESSAGE_TIMEOUT_MS / 1000.0,
                0.1);
    EXPECT_EQ(RequestsFor(PopupPage(id).toUtf8()), 1);
    if (comes) {
      // Moves on to 40 seconds after the start, about ten past the timeout, to show that the popup
      // still counts as displayed while its page is not visible.
      app.Advance(start + 40 - Time::Now(TimeBase::Real));
      EXPECT_TRUE(Popups().PopUpDisplayed());
      EXPECT_FALSE(Centre().WebView()->WebViewVisible());
      pages.Release(PopupPage(id).toUtf8());
      ASSERT_TRUE(ShowsThePage(PopupPage(id)));
      CloseWith("Notification Centre Popup Close");
    } else {
      ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Error") != nullptr; }, 5));
      app.Advance(0.5);
      app.Tap("Okay");
    }
    ExpectTheEnd();
  }
}

TEST_F(PopupChecks, ALoadingScreenThatLeavesTheDashboardChecksUnlessAPushedPopupIsOnItsWay) {
  FetchWithCentre({{"popupMessages", {{"a", Message(12)}}}});
  EXPECT_FALSE(NotificationCenterPopups::CanPopUp()) << "no loading screen has left yet";
  LoadingHandler::OnLoadingScreenTransitionOut.Raise(true);
  EXPECT_TRUE(NotificationCenterPopups::CanPopUp());
  EXPECT_TRUE(Popups().PopUpDisplayed());
  ASSERT_TRUE(ShowsThePage(PopupPage(12)));
  CloseWith("Notification Centre Popup Close");
  // ExpectTheEnd cannot be used here, since it demands one event and a check started by the
  // loading screen raises none.
  ASSERT_TRUE(app.WaitUntil([] { return !Popups().PopUpDisplayed(); }, 5));
  EXPECT_EQ(allClosed, 0) << "that check raises no event";

  // With this flag set the next transition starts no check: CanPopUp remains true, yet no popup is
  // displayed and the centre is still hidden a second later.
  NotificationCenterPopups::PushNotificationPopupAvailable = true;
  LoadingHandler::OnLoadingScreenTransitionOut.Raise(false);
  EXPECT_FALSE(Popups().PopUpDisplayed());
  EXPECT_TRUE(NotificationCenterPopups::CanPopUp());
  app.Advance(1);
  EXPECT_FALSE(Centre().IsNotificationCenterVisible());
}

}  // namespace
