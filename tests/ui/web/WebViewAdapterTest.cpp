/*
 * Drives WebViewAdapter against two local web servers, one set up as the app's own origin and one
 * as a foreign site. Results are judged by the requests the servers recorded, the outcome of the
 * load tasks, the adapter's events and the console lines. The WebLoads fixture starts the app and
 * builds panels that each hold an adapter with its container and loading screen. Loads of all
 * adapters take turns through one shared semaphore, so several tests also check that the slot is
 * free again, or passes on, after a failure, a time-out or the end of an adapter.
 */
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkHooks.h"
#include "support/CentrePages.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/PageTaps.h"
#include "support/RealTime.h"
#include "support/TestWebServer.h"
#include "ui/web/WebViewAdapter.h"

using namespace testing;

namespace {

using Parameters = WebViewAdapter::QueryParameters;

// A slash is added to the path only where it is missing, and it goes before a query or fragment
// that is already there: p#top with a=1 becomes p/?a=1#top. A query in the address stays in front
// of the new pairs, and without parameters no question mark is added.
TEST(CreateQueryString, PutsTheSlashOnThePathAndEncodesEachPairInOrder) {
  struct Case {
    QString url;
    Parameters parameters;
    QString expected;
  };
  // Names and values are encoded alike: a space becomes a plus, and other escaped characters
  // become the lower-case hex of their UTF-8 bytes, so é gives %c3%a9 and a slash %2f. The
  // characters *!()-._ stay as they are, and an empty value keeps its equals sign.
  const std::vector<Case> cases{
      {"https://web.example/nc", {{"appId", "com.a"}, {"mid", "7"}}, "https://web.example/nc/?appId=com.a&mid=7"},
      {"https://web.example/", {}, "https://web.example/"},
      {"https://web.example/p", {}, "https://web.example/p/"},
      {"https://web.example/help?utm_source=games",
       {{"gameId", "9"}, {"z", "1"}},
       "https://web.example/help/?utm_source=games&gameId=9&z=1"},
      {"https://web.example/p#top", {{"a", "1"}}, "https://web.example/p/?a=1#top"},
      {"https://web.example/p",
       {{"q", "a b~é*!()-._"}, {"empty", ""}},
       "https://web.example/p/?q=a+b%7e%c3%a9*!()-._&empty="},
      {"https://web.example/p", {{"k&=y", "1/2"}}, "https://web.example/p/?k%26%3dy=1%2f2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WebViewAdapter::CreateQueryString(c.url, c.parameters), c.expected) << c.url.toStdString();
}

/// A page that posts three texts as soon as it runs, before the page's channel can be up.
constexpr auto kPostingPage = R"(<html><body><script>
  for (const text of ["one", "two", "three"]) window.appBridge.postMessage(text);
</script></body></html>)";

/// A page that is all one link of the app's own scheme, as a page's button can be.
constexpr auto kLinkingPage = R"(<html><body>
  <a href="msgcenter://close?from=page" style="position: fixed; inset: 0; background: #1fa871;">close</a>
</body></html>)";

// True when at least one of the two headers that the token travels in has a value. A header that
// is there but empty counts as no token.
bool CarriesToken(const TestWebServer::Request& request) {
  return std::ranges::any_of(std::array{"authorization", "zorvo-auth"}, [&](const char* name) {
    const auto header = request.headers.find(name);
    return header != request.headers.end() && !header->second.isEmpty();
  });
}

struct WebLoads : Test {
  // The first arg() call fills every %1 with the panel's name, which keeps the object names of
  // several panels apart, and the second fills %2 with the time-out. The adapter gets its
  // container and loading screen through the ids, which are local to each instantiated panel.
  static constexpr auto kPanel = R"(
    import Keltrum
    Item {
      objectName: "%1"
      width: 540; height: 960
      Item { id: container; objectName: "%1 container"; x: 20; y: 80; width: 500; height: 800 }
      Rectangle { id: loading; objectName: "%1 loading"; anchors.fill: parent; color: "gray" }
      WebViewAdapter {
        objectName: "%1 adapter"
        webViewContainer: container
        loadingScreen: loading
        timeoutMs: %2
      }
    })";

  // Server settings have to come in through this constructor: the app is started in its body,
  // which runs before the body of any derived fixture's constructor.
  explicit WebLoads(Json serverSettings = Json::object()) : app({.serverSettings = std::move(serverSettings)}) {
    // The notification centre's address is one of the app's own origins: here it is this test's server.
    ServeTheCentreFrom(own, app);
    app.Start();
  }

  // The default of ten minutes keeps the adapter's own time-out out of tests that are about
  // something else. A test of the time-out passes a short one.
  WebViewAdapter& MakeAdapter(const QString& name, int timeoutMs = 600'000) {
    QQuickItem* panel = app.Instantiate(QString(kPanel).arg(name).arg(timeoutMs));
    return *Find::On<WebViewAdapter>(panel);
  }

  // Waits for the end of the task, whatever that end is: a failed or cancelled load counts too. A
  // test that needs success calls Result() afterwards, which throws the failure.
  template <class T>
  bool Finishes(const Task<T>& task) {
    return WaitInRealTime(app, [&] { return task.IsFinished(); });
  }

  /// First, since the servers need the application object.
  Driver app;
  TestWebServer own;
  TestWebServer foreign;
};

// Follows the token through a direct load, the pictures of a page, redirects, a foreign page that
// asks the app's server, and going back, by reading the headers that both servers recorded.
TEST_F(WebLoads, SendTheTokenAndTheGameInformationOnlyToTheAppsOwnOrigin) {
  const QString token = app.Await(Auth::User().GetIdTokenAsync(false));
  ASSERT_FALSE(token.isEmpty());
  const auto page = [](const QUrl& picture) {
    return QString(R"(<html><body><img src="%1"></body></html>)").arg(picture.toString()).toUtf8();
  };
  own.Serve("/nc/", {.body = page(foreign.At("/picture.png"))});
  own.Serve("/redirected/", {.body = page(own.At("/moved.png"))});
  own.Serve("/moved.png", {.status = "302 Found", .headers = {"Location: " + foreign.At("/cdn.png").toEncoded()}});
  own.Serve("/away/", {.status = "302 Found", .headers = {"Location: " + foreign.At("/landing").toEncoded()}});
  own.Serve("/api/me", {.body = "x", .type = "image/png"});
  foreign.Serve("/landing", {.body = "<html><body>elsewhere</body></html>"});
  foreign.Serve("/forged/", {.body = page(own.At("/api/me"))});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  // A path with a leading slash is taken from the app's own server, and anything else is used as a
  // complete address. ASSERT_TRUE leaves only this lambda, while a load that finished with a
  // failure throws from Result() and so ends the test.
  const auto load = [&](const QString& path, const Parameters& parameters = {}) {
    const Task<> loaded = adapter.LoadUrlAsync(path.startsWith('/') ? own.At(path).toString() : path, parameters);
    ASSERT_TRUE(Finishes(loaded));
    loaded.Result();
  };
  // The end of a load does not promise that the page's pictures have been asked for, so each check
  // waits for the request first. That also makes the [0] on the recorded requests valid.
  const auto arrives = [&](const TestWebServer& server, const QByteArray& path) {
    return WaitInRealTime(app, [&] { return !server.RequestsFor(path).empty(); });
  };

  // The load asks for /nc and the server sees /nc/, because the adapter completes the path before
  // it adds the query.
  load("/nc", Parameters{{"mid", "7"}});
  ASSERT_TRUE(arrives(foreign, "/picture.png"));
  const auto asked = own.RequestsFor("/nc/");
  ASSERT_THAT(asked, SizeIs(1));
  EXPECT_EQ(asked[0].headers.at("authorization"), "Bearer " + token.toUtf8());
  EXPECT_EQ(asked[0].headers.at("zorvo-auth"), "Bearer " + token.toUtf8());
  // The game information comes first, in this fixed order and with no value empty, and the
  // caller's own parameters follow it.
  EXPECT_THAT(asked[0].path.toStdString(),
              MatchesRegex("/nc/\\?appId=[^&]+&appVersion=[^&]+&sdkVersion=[^&]+&gameId=[^&]+&platform=Android&mid=7"));
  EXPECT_FALSE(CarriesToken(foreign.RequestsFor("/picture.png")[0])) << "a picture from elsewhere";

  // What a page loads carries no token, even from the app's own server, so that no redirect can take it along.
  load("/redirected");
  ASSERT_TRUE(arrives(foreign, "/cdn.png"));
  EXPECT_FALSE(CarriesToken(own.RequestsFor("/moved.png")[0]));
  EXPECT_FALSE(CarriesToken(foreign.RequestsFor("/cdn.png")[0])) << "a picture of the app's own, moved elsewhere";

  load("/away");
  // The first hop does carry the token. Without this check, the one on the landing page would also
  // pass if no token had been sent at all.
  EXPECT_TRUE(CarriesToken(own.RequestsFor("/away/")[0]));
  ASSERT_THAT(foreign.RequestsFor("/landing"), SizeIs(1));
  EXPECT_FALSE(CarriesToken(foreign.RequestsFor("/landing")[0])) << "the page itself, moved elsewhere";

  load(foreign.At("/forged").toString());
  ASSERT_TRUE(arrives(own, "/api/me"));
  EXPECT_FALSE(CarriesToken(own.RequestsFor("/api/me")[0])) << "a foreign page's request to the app's own server";

  // Going back is a load that keeps the headers the view has.
  load("/nc");
  load("/redirected");
  const Task<> back = adapter.GoBackAsync();
  ASSERT_TRUE(Finishes(back));
  back.Result();
  const auto again = own.RequestsFor("/nc/");
  // The first load, the second one and the return make three requests. The third shows that going
  // back asked the server again, so its headers can be checked.
  ASSERT_THAT(again, SizeIs(3));
  EXPECT_EQ(again.back().headers.at("authorization"), "Bearer " + token.toUtf8());
}

TEST_F(WebLoads, FailWithTheHttpErrorOfAPageThatTheServerRefuses) {
  own.Serve("/gone/", {.body = "<html><body>no such page</body></html>", .status = "404 Not Found"});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  const Task<> gone = adapter.LoadUrlAsync(own.At("/gone").toString());
  // Twenty seconds against a time-out of ten minutes: a load that ends here was ended by the
  // server's answer.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return gone.IsFinished(); }, 20)) << "well before the page's time-out";
  ASSERT_TRUE(gone.Failed());
  EXPECT_THAT(MessageOf(gone.Failure()).toStdString(), HasSubstr("404"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("OnHttpError: [")));
  // The semaphore is shared by all adapters, so a failed load that kept it would leave every later
  // load waiting.
  EXPECT_FALSE(WebViewAdapter::LoadSemaphore().IsHeld());
}

TEST_F(WebLoads, NameNoCodeOfTheAddressInTheirFailures) {
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  // The code sits inside an address that is itself a parameter value, so hiding only a top-level
  // parameter by its name would not be enough to keep it out.
  const Parameters referral{{"referralUrl", "https://links.example/r?zorvo_action=redeemReferralCode&zorvo_code=K7Q2"}};
  // Nothing is served at /gone in this test, and the server answers that with a 404. The message
  // must still name the status while the sensitive part of the address is replaced.
  const Task<> refused = adapter.LoadUrlAsync(own.At("/gone").toString(), referral);
  ASSERT_TRUE(WaitInRealTime(app, [&] { return refused.IsFinished(); }, 20));
  EXPECT_THAT(MessageOf(refused.Failure()).toStdString(), AllOf(HasSubstr("HTTP 404"), HasSubstr("<hidden>")));

  // The engine's own error, here a stop that did not come from the adapter, leaves the load waiting.
  own.Serve("/slow/", {.stalls = true});
  const Task<> stopped = adapter.LoadUrlAsync(own.At("/slow").toString(), referral);
  // The stop below needs a view and a request that is under way, so both are waited for.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return !own.RequestsFor("/slow").empty() && adapter.View(); }));
  adapter.View()->Stop();
  ASSERT_TRUE(WaitInRealTime(app, [&] { return !app.ConsoleLines().filter("non-http error: ").isEmpty(); }));
  EXPECT_FALSE(stopped.IsFinished());
  // Only the adapter's own stop ends the task, and it ends as cancelled.
  adapter.StopLoading();
  ASSERT_TRUE(WaitInRealTime(app, [&] { return stopped.IsFinished(); }));
  EXPECT_TRUE(stopped.IsCancelled());
  // Searched last, so that the lines of both the refused and the stopped load are covered.
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
}

// Both servers give out the same page under the same path, so the origin alone decides whether its
// messages are handed over.
TEST_F(WebLoads, HandPageMessagesOverInOrderFromTheAppsPagesAlone) {
  own.Serve("/nc/", {.body = kPostingPage});
  foreign.Serve("/nc/", {.body = kPostingPage});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  QStringList messages;
  adapter.JsMessage.Subscribe(Owner::App(), [&](const QString& text) {
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    messages << text;
  });

  // The page posts while it is still being read, so these messages must be kept until the channel
  // is up and then delivered in the order of posting.
  ASSERT_TRUE(Finishes(adapter.LoadUrlAsync(own.At("/nc").toString())));
  ASSERT_TRUE(WaitInRealTime(app, [&] { return messages.size() == 3; }));
  EXPECT_THAT(messages, ElementsAre("one", "two", "three"));
  EXPECT_THAT(app.ConsoleLines(), Contains("JsMessage: [two]"));

  ASSERT_TRUE(Finishes(adapter.LoadUrlAsync(foreign.At("/nc").toString())));
  // Waiting for the three refusals comes before the count. Otherwise a count of three could just
  // mean that the foreign page's messages were still on their way.
  ASSERT_TRUE(WaitInRealTime(
      app, [&] { return app.ConsoleLines().filter("refused a message from the untrusted page").size() == 3; }));
  EXPECT_THAT(messages, SizeIs(3));
}

// Type 10 is the web channel's response message, and no call on this page is waiting under id
// 4242. If the channel's handler threw for the unknown id, the script would stop before its
// postMessage call, so the arrival of the text shows that the page survived the answer.
TEST_F(WebLoads, LetAPageOutliveAnAnswerThatNobodyOnItWaitsFor) {
  // The app's answer to a call of the document before this one can reach this one, as this page plays it.
  own.Serve("/nc/", {.body = R"(<html><body><script>
    setTimeout(() => {
      qt.webChannelTransport.onmessage({data: JSON.stringify({type: 10, id: 4242, data: null})});
      window.appBridge.postMessage("still here");
    }, 500);
  </script></body></html>)"});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  QStringList messages;
  adapter.JsMessage.Subscribe(Owner::App(), [&](const QString& text) { messages << text; });

  ASSERT_TRUE(Finishes(adapter.LoadUrlAsync(own.At("/nc").toString())));
  EXPECT_TRUE(WaitInRealTime(app, [&] { return messages.contains("still here"); }));
}

// The page is the same on both servers, so a link that is handed over from one and refused from
// the other is told apart by its origin alone.
TEST_F(WebLoads, HandLinksOfSchemesNoPageShowsOverFromTheAppsPagesAlone) {
  own.Serve("/nc/", {.body = kLinkingPage});
  foreign.Serve("/nc/", {.body = kLinkingPage});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  QStringList hooked;
  adapter.Hooked.Subscribe(Owner::App(), [&](const QString& text) { hooked << text; });

  // The web engine follows such a link only from a tap.
  PageTaps taps;
  ASSERT_TRUE(Finishes(adapter.LoadUrlAsync(own.At("/nc").toString())));
  ASSERT_TRUE(taps.TapUntil(app, *adapter.View(), [&] { return !hooked.isEmpty(); })) << taps.WhatTookThem();
  EXPECT_THAT(hooked, ElementsAre("msgcenter://close?from=page"));
  EXPECT_TRUE(adapter.View()->Url().path().startsWith("/nc")) << "the view stays on its page";

  ASSERT_TRUE(Finishes(adapter.LoadUrlAsync(foreign.At("/nc").toString())));
  // The refusal in the log shows that the tap did reach the foreign page's link. Without it, an
  // unchanged list could also come from a tap that missed.
  ASSERT_TRUE(taps.TapUntil(app, *adapter.View(), [&] {
    return !app.ConsoleLines().filter("refused a link from the untrusted page").isEmpty();
  })) << taps.WhatTookThem();
  EXPECT_THAT(hooked, SizeIs(1));
}

// The stalled server never completes its answer, so only the adapter's limit of 5,000 ms can end
// the first load. The second load then shows that the same adapter is still usable.
TEST_F(WebLoads, TimeOutOnAStalledPageAndLetTheNextLoadRun) {
  own.Serve("/stall/", {.stalls = true});
  own.Serve("/nc/", {.body = "<html><body>fine</body></html>"});
  WebViewAdapter& adapter = MakeAdapter("Notifications", 5'000);
  const Task<> stalled = adapter.LoadUrlAsync(own.At("/stall").toString());
  ASSERT_TRUE(WaitInRealTime(app, [&] { return !own.RequestsFor("/stall/").empty(); }));
  // The wait of 6 seconds leaves one second beyond the adapter's limit.
  ASSERT_TRUE(app.WaitUntil([&] { return stalled.IsFinished(); }, 6));
  EXPECT_THAT([&] { stalled.Result(); }, ThrowsMessage<TimeoutError>(Eq("timed out waiting for page load")));
  // The time-out has to give back the slot and take down the loading screen. With the slot still
  // held, the next load would never begin.
  EXPECT_FALSE(WebViewAdapter::LoadSemaphore().IsHeld());
  EXPECT_EQ(app.Shown("Notifications loading"), nullptr);

  // The long limit is put back before the second load, which is waited for in real time and should
  // not be cut off by the five seconds.
  adapter.setProperty("timeoutMs", 600'000);
  const Task<> next = adapter.LoadUrlAsync(own.At("/nc").toString());
  ASSERT_TRUE(Finishes(next));
  next.Result();
}

// The first adapter holds the slot with a stalled page while the other two queue behind it.
// Destroying the second and then the first covers both an adapter that goes while it waits and one
// that goes while it holds the slot.
TEST_F(WebLoads, TakeTheSlotInTurnAndGiveItUpWhenTheirAdapterGoes) {
  own.Serve("/stall/", {.stalls = true});
  WebViewAdapter& first = MakeAdapter("First");
  WebViewAdapter& second = MakeAdapter("Second");
  WebViewAdapter& third = MakeAdapter("Third");

  const Task<> replaced = first.LoadUrlAsync(own.At("/stall").toString());
  // A new load on the same adapter cancels that adapter's earlier one, so from here on this is the
  // load that keeps the slot.
  const Task<> stalled = first.LoadUrlAsync(own.At("/stall").toString());
  ASSERT_TRUE(app.WaitUntil([&] { return replaced.IsFinished(); }, 5));
  EXPECT_TRUE(replaced.IsCancelled());
  EXPECT_THAT(MessageOf(replaced.Failure()).toStdString(), EndsWith(" cancelled (new load started)"));

  // A blank page needs no server, so nothing but the occupied slot can keep these two loads from
  // finishing.
  const Task<> abandoned = second.LoadUrlAsync("about:blank");
  const Task<> waiting = third.LoadUrlAsync("about:blank");
  app.Step(10);
  EXPECT_FALSE(abandoned.IsFinished());
  EXPECT_FALSE(waiting.IsFinished());
  SceneObject::Destroy(second.Item());
  app.Step();
  EXPECT_TRUE(abandoned.IsCancelled()) << "a load whose adapter went while it waited has not finished";
  // The end of a waiting adapter must not release a slot it never had: the first adapter still
  // holds it, so the third keeps waiting.
  EXPECT_FALSE(waiting.IsFinished());

  SceneObject::Destroy(first.Item());
  app.Step();
  EXPECT_TRUE(stalled.IsCancelled());
  // The slot goes to the third adapter although the destroyed second one was ahead of it in the
  // queue.
  ASSERT_TRUE(Finishes(waiting));
  waiting.Result();
}

TEST_F(WebLoads, WriteNoCodeThatTheirAddressCarriesToTheLogOrTheirFailures) {
  // Switched on before the loads, so that the search for the code also covers what is logged only
  // in verbose mode.
  FrameworkHooks::Get().isVerboseLoggingEnabled = [] { return true; };
  own.Serve("/nc/", {.body = "<html><body>fine</body></html>"});
  own.Serve("/stall/", {.stalls = true});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  const Parameters code{{"zorvo_code", "K7Q2"}};
  const Task<> loaded = adapter.LoadUrlAsync(own.At("/nc").toString(), code);
  ASSERT_TRUE(Finishes(loaded));
  loaded.Result();
  const Task<> missing = adapter.LoadUrlAsync(own.At("/missing").toString(), code);
  ASSERT_TRUE(Finishes(missing));
  // The second load of the stalled page replaces the first, which gives a cancellation message to
  // check next to the HTTP failure above.
  const Task<> replaced = adapter.LoadUrlAsync(own.At("/stall").toString(), code);
  const Task<> stalled = adapter.LoadUrlAsync(own.At("/stall").toString(), code);
  ASSERT_TRUE(Finishes(replaced));
  // The address is logged with its path, which shows that the search for the code below has lines
  // about this load to look through.
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Successfully loaded url: " + own.At("/nc/").toString())));
  for (const Task<>* failed : {&missing, &replaced}) {
    // The missing page ends in a failure and the replaced load in a cancellation, and this check
    // covers both. Their messages keep the parameter's name and leave out its value.
    ASSERT_FALSE(failed->Succeeded());
    EXPECT_THAT(MessageOf(failed->Failure()).toStdString(), AllOf(HasSubstr("zorvo_code"), Not(HasSubstr("K7Q2"))));
  }
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
  // Ends the load that is still stalled while the test's own variables exist, and checks that it
  // too ends as cancelled.
  SceneObject::Destroy(adapter.Item());
  app.Step();
  EXPECT_TRUE(stalled.IsCancelled());
}

// Puts a blacklist with two entries into the server settings: an origin with its scheme, from
// which the host localhost is taken, and a bare name without a scheme, which is refused.
struct BlockedLoads : WebLoads {
  BlockedLoads() : WebLoads({{"remoteConfig", {{"web_view_domain_blacklist", "http://localhost,bare.example"}}}}) {}
};

// The same foreign server is addressed once as localhost and once by the host that At() gives, so
// only the host's name decides which picture is blocked.
TEST_F(BlockedLoads, NeverContactABlockedHostAndSkipEntriesThatNameNone) {
  const QString page = QString(R"(<html><body><img src="http://localhost:%1/blocked.png"><img src="%2"></body></html>)")
                           .arg(foreign.Origin().port())
                           .arg(foreign.At("/allowed.png").toString());
  own.Serve("/nc/", {.body = page.toUtf8()});
  WebViewAdapter& adapter = MakeAdapter("Notifications");
  const Task<> load = adapter.LoadUrlAsync(own.At("/nc").toString());
  ASSERT_TRUE(Finishes(load));
  load.Result();
  // The allowed picture stands after the blocked one in the page. Once its request has arrived, an
  // empty list for the other means that it was held back, not that the page had yet to reach it.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return !foreign.RequestsFor("/allowed.png").empty(); }));
  EXPECT_THAT(foreign.RequestsFor("/blocked.png"), IsEmpty());
  EXPECT_THAT(adapter.View()->BlockedDomains(), ElementsAre("localhost"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("failed to add blacklisted domain 'bare.example'"),
              SizeIs(1));
}

}  // namespace
