/*
 * Drives the country panel through the app's screen, from loading the list to submitting or
 * cancelling, with function calls that the test can hold, fail or answer itself. The fixture boots
 * the backend and records the selector's two events in order in one list, which the tests compare
 * whole so that an extra event fails them. Open and Close switch the panel on and off around a
 * visit; Chosen and ShownRows read what it displays, while LastCountry asks the server function
 * instead.
 */
#include "accounts/country/CountrySelector.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"

using namespace testing;

namespace {

class CountryPanel : public Test {
 public:
  CountryPanel() {
    // Done before the app starts and can make its first call.
    functions.Intercept();
    app.DefineScene("loading", R"(
      Item {
        SoundEffectsPlayer {}
        CountryPanel {}
      })");
    app.Start("loading");
    BootServices::Create();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    CountrySelector::OnCountrySubmitted.Subscribe(Owner::App(), [this] { events << "submitted"; });
    CountrySelector::OnCancelled.Subscribe(Owner::App(), [this] { events << "cancelled"; });
  }

  /// As the cash-out view does when the server asks for a country; waits for the list.
  static QQuickItem* Panel() {
    // Inactive items are included because the panel is switched off until Open.
    const QList<QQuickItem*> all = Find::Everything(Find::Inactive::Include);
    const auto found = std::ranges::find(all, QString("Country Panel"), &QQuickItem::objectName);
    return found == all.end() ? nullptr : *found;
  }

  void Open() {
    ASSERT_TRUE(Panel());
    SceneObject::SetActive(Panel(), true);
    // The step gives the panel a frame to begin loading; without it the wait could end before the
    // busy sign came up. The sign goes on failure too, so this says nothing of success.
    app.Step();
    EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Country Busy"); }));
  }

  void Close() {
    SceneObject::SetActive(Panel(), false);
    app.Step();
  }

  QString Chosen() const {
    const QQuickItem* label = Find::Named("Chosen Country");
    return label ? label->property("text").toString() : QString();
  }

  /// The names of the rows that show, top to bottom.
  QStringList ShownRows() const {
    QStringList names;
    const QList<QQuickItem*> panel = Find::Subtree(Panel());
    const auto list = std::ranges::find(panel, QString("Country List"), &QQuickItem::objectName);
    if (list == panel.end()) return names;
    for (const QQuickItem* row : Find::Subtree(*list)) {
      // The list's own name and the filter's items share the prefix with the rows, so both are
      // left out; the 8 characters of the prefix are cut, so "Country France" gives "France".
      if (row != *list && row->objectName().startsWith("Country ") && !row->objectName().startsWith("Country Filter")) {
        names << row->objectName().mid(8);
      }
    }
    return names;
  }

  void TypeFilter(const QString& text) {
    QQuickItem* input = app.Shown("Country Filter Input");
    ASSERT_TRUE(input);
    app.Tap(input->mapToItem(Stage::Get(), input->boundingRect().center()));
    app.Type(text);
  }

  QString LastCountry() {
    return app.Await(CloudFunctions::CallHttpsFunctionAsync(CountrySelector::kGET_COUNTRIES_FUNC))
        .Data.value("lastCountryCode", QString());
  }

  InterceptedFunctions functions;
  Driver app;
  QStringList events;
};

TEST_F(CountryPanel, ListsTheServersCountriesByNameFiltersThemAndSubmitsTheChosenOne) {
  Open();
  EXPECT_EQ(Chosen(), "Select your Country");
  app.Screenshot("country-panel");
  app.Tap("Submit Country");
  EXPECT_TRUE(app.Shown("Invalid selection."));
  EXPECT_THAT(events, IsEmpty());

  app.Tap("Open Country List");
  EXPECT_FALSE(app.Shown("Invalid selection."));
  const QStringList all = ShownRows();
  ASSERT_GT(all.size(), 50);
  EXPECT_EQ(all.front(), "Argentina");
  EXPECT_LT(all.indexOf("Switzerland"), all.indexOf("Thailand")) << "by name, not by code";
  QStringList sorted = all;
  std::ranges::sort(sorted, [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
  EXPECT_EQ(all, sorted);
  app.Screenshot("country-list");

  EXPECT_FALSE(app.Shown("No country matches."));
  TypeFilter("qx");
  EXPECT_THAT(ShownRows(), IsEmpty());
  EXPECT_TRUE(app.Shown("No country matches."));
  app.Screenshot("country-list-no-match");
  // TypeFilter adds to what the field holds, so "qx" has to be selected and deleted first.
  app.PressKey(Qt::Key_A, Qt::ControlModifier);
  app.PressKey(Qt::Key_Backspace);
  TypeFilter("fR");
  // South Africa matches by the "fr" inside "Africa".
  EXPECT_THAT(ShownRows(), ElementsAre("France", "South Africa")) << "the code and the name, ignoring case";
  EXPECT_FALSE(app.Shown("No country matches."));
  app.Screenshot("country-list-filtered");
  app.Tap("Country France");
  EXPECT_FALSE(app.Shown("Country List"));
  EXPECT_EQ(Chosen(), "France");
  app.Tap("Submit Country");
  ASSERT_TRUE(app.WaitUntil([&] { return !events.isEmpty(); }));
  EXPECT_THAT(events, ElementsAre("submitted"));
  EXPECT_EQ(LastCountry(), "FR");

  // Shown again, it loads afresh with the country chosen before, which can be sent as it is.
  Close();
  Open();
  EXPECT_EQ(Chosen(), "France");
  app.Tap("Open Country List");
  EXPECT_EQ(ShownRows().size(), all.size()) << "new rows, with the filter emptied";
  // Leaves the list without choosing, so that the country kept from the last visit is what gets
  // sent.
  app.Tap("Country Back");
  app.Tap("Submit Country");
  ASSERT_TRUE(app.WaitUntil([&] { return events.size() == 2; }));
}

TEST_F(CountryPanel, BackClosesTheListFirstAndThenLeavesThePanel) {
  Open();
  app.Tap("Open Country List");
  app.Tap("Country Back");
  EXPECT_FALSE(app.Shown("Country List"));
  EXPECT_TRUE(app.Shown("Submit Country"));
  EXPECT_THAT(events, IsEmpty());
  app.Tap("Country Back");
  EXPECT_THAT(events, ElementsAre("cancelled"));

  // Back while a submission is under way: that visit ends cancelled, and only so.
  events.clear();
  app.Tap("Open Country List");
  TypeFilter("France");
  app.Tap("Country France");
  functions.HoldNext(CountrySelector::kSUBMIT_COUNTRY_FUNC);
  app.Tap("Submit Country");
  // Back must come while the call is held, so the test first waits until it has arrived.
  ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() == 1; }));
  app.Tap("Country Back");
  functions.Release();
  // Gives the late answer a few frames to raise a second event, which the comparison would catch.
  app.Step(3);
  EXPECT_THAT(events, ElementsAre("cancelled"));
}

TEST_F(CountryPanel, AFailedLoadOrSubmitShowsTheStockAlertAndLeavesAWayOn) {
  struct Case {
    const char* what;
    std::function<void(CountryPanel&)> fail;
  };
  // Each case sets up its fault before the call it is meant for and ends with the alert on screen;
  // the loop below checks what they have in common.
  const Case cases[] = {
      {"the list cannot be loaded",
       [](CountryPanel& f) {
         f.functions.FailNext(CountrySelector::kGET_COUNTRIES_FUNC, std::make_exception_ptr(Error("unreachable")));
         f.Open();
       }},
      {"the last country is none of the list",
       [](CountryPanel& f) {
         // The answer is whole but names a code outside its own dictionary, so no country can be
         // preselected.
         f.functions.AnswerNext(CountrySelector::kGET_COUNTRIES_FUNC,
                                {{"countryDictionary", {{"FR", "France"}}}, {"lastCountryCode", "XX"}});
         f.Open();
         EXPECT_EQ(f.Chosen(), "Select your Country");
       }},
      {"the answer lacks its countries",
       [](CountryPanel& f) {
         f.functions.AnswerNext(CountrySelector::kGET_COUNTRIES_FUNC, {{"lastCountryCode", "FR"}});
         f.Open();
       }},
      {"the country cannot be submitted",
       [](CountryPanel& f) {
         f.Open();
         f.app.Tap("Open Country List");
         f.TypeFilter("spa");
         f.app.Tap("Country Spain");
         f.functions.FailNext(CountrySelector::kSUBMIT_COUNTRY_FUNC, std::make_exception_ptr(Error("unreachable")));
         f.app.Tap("Submit Country");
         f.app.Step(2);
         EXPECT_EQ(f.Chosen(), "Spain") << "the panel stays as it was";
       }},
  };
  for (const Case& attempt : cases) {
    // The cases share one fixture, so the event list is emptied for each.
    events.clear();
    attempt.fail(*this);
    EXPECT_TRUE(app.Shown("Something went wrong. Please try again later.")) << attempt.what;
    EXPECT_FALSE(app.Shown("Country Busy")) << attempt.what;
    app.Tap("Okay");
    EXPECT_THAT(events, IsEmpty()) << attempt.what;
    app.Tap("Country Back");
    EXPECT_THAT(events, ElementsAre("cancelled")) << attempt.what;
    // Switched off so that the next case's Open is a fresh visit that loads again.
    Close();
  }
  // No submission got through in any case, so the server still holds no last country.
  EXPECT_EQ(LastCountry(), "");
}

}  // namespace
