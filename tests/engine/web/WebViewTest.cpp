/*
 * Runs web views against two local servers, one whose origin the view is told to trust and one it
 * is not, and checks what gets through to the app. The fixture's callbacks gather messages,
 * refusals, loads and errors in four lists; a test asks for a page, lets frames run in real time
 * until a list has the expected length, and then compares. The first test expects the engine's
 * library to be unmapped when it begins, so nothing in the same process may have loaded it before.
 */
#include <QFile>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/web/WebEngine.h"
#include "engine/web/WebView.h"
#include "support/Driver.h"
#include "support/RealTime.h"
#include "support/TestWebServer.h"

using namespace testing;

namespace {

// Looks in the process's own memory map, which names the mapped library files, so the answer does
// not rest on what WebEngine::IsLoaded() claims. If the map cannot be opened, nothing is read and
// the answer is false.
bool IsWebEngineMapped() {
  QFile maps("/proc/self/maps");
  maps.open(QIODevice::ReadOnly);
  return maps.readAll().contains("libQt6WebEngineCore");
}

/// A page of the app's origin whose script posts three messages at once, before the channel can be up.
constexpr auto kPostingPage = R"(<html><body><script>
  for (const text of ["one", "two", "three"]) window.appBridge.postMessage(text);
</script></body></html>)";

/// Searched from above, as an item of the web engine's own is not to be asked where it lies.
bool IsBelow(const QQuickItem* root, const QQuickItem* wanted) {
  // Goes down depth first and stops at the first hit. The root itself does not count, and a null
  // `wanted` is never found.
  return std::ranges::any_of(root->childItems(),
                             [&](const QQuickItem* child) { return child == wanted || IsBelow(child, wanted); });
}

struct WebViewTests : Test {
  WebViewTests() { app.Start(Driver::kEmptyScene); }

  // Views made here all report into the same four lists, so a test that makes two must give only
  // one of them something to load if it counts entries.
  WebView& MakeView() {
    QQuickItem* object = SceneObject::Create("Test.WebView");
    auto* view = SceneObject::AddComponent<WebView>(object);
    WebPageEvents events;
    events.message = [this](const QString& text) {
      // The lists have no lock, so messages must arrive on the app's main thread.
      EXPECT_EQ(QThread::currentThread(), qApp->thread());
      messages << text;
    };
    events.refused = [this](const QString& why) { refused << why; };
    events.loaded = [this](const QString& url) { loaded << url; };
    events.error = [this](const QString& text) { errors << text; };
    events.httpError = [this](const QString& text) { errors << text; };
    view->Init({.events = events});
    return *view;
  }

  Driver app;
  TestWebServer own;
  TestWebServer foreign;
  QStringList messages;
  QStringList refused;
  QStringList loaded;
  QStringList errors;
};

TEST_F(WebViewTests, StartsTheEngineOnlyWithTheFirstViewCarriesWhatItIsToldMeanwhileAndTakesMessagesOfTrustedPages) {
  EXPECT_FALSE(IsWebEngineMapped());
  EXPECT_FALSE(WebEngine::IsLoaded());
  WebView& view = MakeView();
  EXPECT_TRUE(view.IsMakingPage()) << "the engine starts in a frame of its own";

  own.Serve("/posts", {.body = kPostingPage});
  // Origins, header and addresses are given while there is no page yet, so the view has to keep
  // them until there is one.
  view.SetTrustedOrigins({own.Origin()});
  view.AddCustomHeader("X-Test", "yes");
  view.LoadUrl(own.At("/elsewhere"));
  view.LoadUrl(own.At("/posts"));
  EXPECT_TRUE(view.IsLoading());
  ASSERT_TRUE(WaitInRealTime(app, [&] { return view.PageItem(); }));
  EXPECT_TRUE(IsWebEngineMapped());
  EXPECT_TRUE(MakeView().PageItem()) << "once the engine runs, a page is made at once";
  ASSERT_TRUE(WaitInRealTime(app, [&] { return messages.size() == 3; })) << errors.join('\n').toStdString();
  EXPECT_THAT(messages, ElementsAre("one", "two", "three"));
  // Asserted, as element 0 is read below.
  ASSERT_THAT(own.RequestsFor("/posts"), SizeIs(1));
  EXPECT_THAT(own.RequestsFor("/elsewhere"), IsEmpty()) << "only the last address asked for before the page is loaded";
  EXPECT_EQ(own.RequestsFor("/posts")[0].headers["x-test"], "yes");

  foreign.Serve("/posts", {.body = kPostingPage});
  view.LoadUrl(foreign.At("/posts"));
  // Waiting for the three refusals comes first: checked earlier, the unchanged count of messages
  // would prove nothing.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return refused.size() == 3; }));
  EXPECT_THAT(messages, SizeIs(3));
  EXPECT_FALSE(foreign.RequestsFor("/posts")[0].headers.contains("x-test"));
}

TEST_F(WebViewTests, ClearingTheFocusOfTheAppsOwnFieldsLeavesTheFocusInsideAPageAlone) {
  WebView& view = MakeView();
  own.Serve("/field", {.body = "<html><body><input autofocus></body></html>"});
  view.LoadUrl(own.At("/field"));
  ASSERT_TRUE(WaitInRealTime(app, [&] { return loaded.size() == 1; })) << errors.join('\n').toStdString();
  app.Tap(QPointF(270, 480));
  // The page's focused item is the web engine's own, and only compared here.
  QQuickItem* const inPage = app.Window().activeFocusItem();
  // Without this the comparison below could also hold for a focus that never was in the page.
  ASSERT_TRUE(IsBelow(view.PageItem(), inPage));
  SceneObject::ClearFocusWithin(Stage::Get());
  EXPECT_EQ(app.Window().activeFocusItem(), inPage);

  // The counterpart: the same call must take the focus from a field of the app.
  QQuickItem* field = app.Instantiate("TextInput { width: 100; height: 40; focus: true }");
  field->forceActiveFocus();
  ASSERT_TRUE(field->hasActiveFocus());
  SceneObject::ClearFocusWithin(Stage::Get());
  EXPECT_FALSE(field->hasActiveFocus());
}

}  // namespace
