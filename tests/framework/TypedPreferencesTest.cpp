/*
 * Sets typed preferences and records, then compares what they report with what the plain
 * Preferences store holds under the same key. Writing to the store behind a preference's back
 * shows when it reads, and HasValue shows whether a value was really saved or only kept in memory.
 * Bool, float and text preferences are declared in QML through the fixture, while the enumeration
 * ones are built directly in C++. The last test uses separate processes that share a profile
 * directory.
 */
#include "framework/environment/EnvironmentHelper.h"
#include "framework/preferences/EnumPlayerPref.h"
#include "framework/preferences/ObjectExtensions.h"
#include "framework/preferences/PlayerPrefs.h"
#include "support/Driver.h"

using namespace testing;
using EnvironmentHelper::EnvironmentType;

namespace {

class TypedPreferences : public Test {
 protected:
  template <class Pref>
  Pref& Declare(const QString& qml) {
    // The preference is a child of the new item, which owns it, so the reference must not outlive
    // that item.
    return *app.Instantiate("Item { " + qml + " }")->findChild<Pref*>();
  }

  Driver app;
};

struct BackendPref : EnumPlayerPref<EnvironmentType> {
  explicit BackendPref(const QString& key) {
    setProperty("key", key);
    SetDefaultValue(EnvironmentType::STAGE);
  }
};

struct OtherBackendPref : BackendPref {
  using BackendPref::BackendPref;
};

TEST_F(TypedPreferences, ATruthValueIsReadOnceAndEachChangeIsSavedBeforeItIsAnnounced) {
  // A stored 2 reads as false, although the default is true. The 1 written later goes unnoticed
  // because the value has been read by then.
  Preferences::SetInt("music", 2);
  auto& music = Declare<BoolPlayerPref>(R"(BoolPlayerPref {
    objectName: "Music"; key: "music"; defaultValue: true; debugChanges: true
    property string heard
    onValueChanged: value => heard += value + " "
  })");
  EXPECT_TRUE(music.HasValue());
  EXPECT_EQ(music.property("heard").toString(), "");
  EXPECT_FALSE(music.Value());
  Preferences::SetInt("music", 1);
  EXPECT_FALSE(music.Value());

  std::vector<bool> wasStored;
  // The callback also runs once on subscribing, which gives the first true. Toggle() then reaches
  // the default, true, whose key is removed rather than written, hence false. Toggle(true) changes
  // nothing and adds no entry, and Toggle(false) stores 0, hence the last true.
  music.OnValueChangedImmediate(&music, [&] { wasStored.push_back(music.HasValue()); });
  app.ClearConsole();
  music.Toggle();
  music.Toggle(true);
  music.Toggle(false);
  EXPECT_THAT(wasStored, ElementsAre(true, false, true));
  EXPECT_EQ(Preferences::GetInt("music", -1), 0);
  EXPECT_EQ(music.property("heard").toString(), "false true false ");
  EXPECT_THAT(app.ConsoleLines(),
              ElementsAre("Music value changed from False to True", "Music value changed from True to False"));
}

TEST_F(TypedPreferences, AFloatCloseToTheDefaultIsKeptInMemoryOnly) {
  auto& speed = Declare<FloatPlayerPref>(R"(FloatPlayerPref { key: "speed"; defaultValue: 100 })");
  // A difference of 0.0002 from the default is stored, while one of 0.00005 counts as the default
  // and removes the key that the first case wrote. The value in memory stays exact in both cases.
  const std::pair<float, bool> cases[] = {{100.0002f, true}, {100.00005f, false}, {NAN, true}};
  for (const auto& [value, isStored] : cases) {
    speed.SetValue(value);
    EXPECT_TRUE(speed.Equals(value)) << value;
    EXPECT_EQ(speed.HasValue(), isStored) << value;
  }
  // NaN is unequal to itself under ==, so a plain comparison would announce a change here.
  speed.OnValueChanged.Subscribe(&speed, [] { ADD_FAILURE() << "NaN to NaN is no change"; });
  speed.SetValue(NAN);
}

TEST_F(TypedPreferences, TextsDifferByLetterCase) {
  auto& name = Declare<StringPlayerPref>(R"(StringPlayerPref { key: "name"; defaultValue: "guest" })");
  EXPECT_EQ(name.Value(), "guest");
  // Were case ignored, this would equal the default and nothing would be stored.
  name.SetValue("Guest");
  EXPECT_EQ(Preferences::GetString("name"), "Guest");
  name.Clear();
  EXPECT_FALSE(name.HasValue());
}

TEST_F(TypedPreferences, AnEnumerationIsReadLenientlyAndBadTextGivesTheDefault) {
  using enum EnvironmentType;
  // Names match in any case, numbers are accepted, and names joined by a comma combine into one
  // member. Reading never rewrites the text, not even when it is bad.
  const std::pair<QString, EnvironmentType> cases[] = {
      {"prod", PROD}, {"2", VELKSTAGE}, {"Stage, VelkStage", QUARNSTAGE}, {"moon", STAGE}, {"", STAGE}};
  app.ClearConsole();
  for (const auto& [text, member] : cases) {
    Preferences::SetString("backend", text);
    EXPECT_EQ(BackendPref("backend").Value(), member) << text.toStdString();
    EXPECT_EQ(Preferences::GetString("backend"), text);
  }
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("could not parse enum of type 'EnvironmentType' from 'moon'; using default value STAGE",
                          "could not parse enum of type 'EnvironmentType' from ''; using default value STAGE"));
}

TEST_F(TypedPreferences, EnumerationsStoreEvenTheDefaultAndCompareByWhatIsStored) {
  BackendPref first("first");
  const BackendPref second("second");
  // Clearing a preference that was never set writes nothing. Both hold the default now, yet they
  // differ, since neither has a stored value to compare.
  first.Clear();
  EXPECT_FALSE(first.HasValue());
  EXPECT_TRUE(first == first);
  EXPECT_TRUE(first != second);

  first.SetValue(EnvironmentType::PROD);
  // Unlike the bool above, this leaves the default in the store as text instead of removing the
  // key.
  first.Clear();
  EXPECT_EQ(Preferences::GetString("first"), "STAGE");
  Preferences::SetString("second", "stage");
  EXPECT_TRUE(first == second);
  EXPECT_EQ(qHash(first), qHash(second));
  // The key and the stored text are the same, so it is the differing type that makes them unequal.
  EXPECT_TRUE(first != OtherBackendPref("second"));
}

struct Letter {
  QString token;
  bool isOnItsWay = false;
  // Only the fields listed here are stored. isOnItsWay is left out, so a letter saved with true
  // comes back with false.
  static auto StoredFields() { return std::tuple{StoredField{"token", &Letter::token}}; }
};

struct Outbox {
  QStringList sent;
  std::vector<Letter> waiting;
  static auto StoredFields() {
    return std::tuple{StoredField{"sent", &Outbox::sent}, StoredField{"waiting", &Outbox::waiting}};
  }
};

TEST_F(TypedPreferences, ARecordKeepsListsAndNestedRecordsAndBadTextLeavesItAlone) {
  ObjectExtensions::SaveToPrefs(Outbox{{"a"}, {{"b", true}}}, "outbox");
  EXPECT_EQ(Preferences::GetString("outbox"), R"({"sent":["a"],"waiting":[{"token":"b"}]})");

  Outbox outbox{{"old"}, {}};
  EXPECT_FALSE(ObjectExtensions::LoadStructFromPrefs(outbox, "never written"));
  // The third text has a good first field and a bad second one. That "old" survives it shows that
  // a record is taken over whole or not at all.
  for (const char* text : {"{", "[]", R"({"sent":["half"],"waiting":3})"}) {
    Preferences::SetString("bad", text);
    EXPECT_THROW(ObjectExtensions::LoadFromPrefs(outbox, "bad"), FormatError) << text;
  }
  EXPECT_THAT(outbox.sent, ElementsAre("old"));

  EXPECT_TRUE(ObjectExtensions::LoadFromPrefs(outbox, "outbox"));
  EXPECT_THAT(outbox.sent, ElementsAre("a"));
  EXPECT_THAT(outbox.waiting, ElementsAre(FieldsAre("b", false)));
}

TEST(StoredChanges, SurviveARunThatNeverQuits) {
  const QTemporaryDir profile;
  const auto runThatEndsAbruptly = [&](const std::function<void()>& change) {
    return InOtherProcess([&] {
      qputenv("TMPDIR", profile.path().toUtf8());  // So that what it leaves behind goes with the profile.
      const Driver earlier({.profile = profile.path()});
      change();
      // Skips destructors and exit handlers, so a value that was saved only on quitting would be
      // lost.
      std::_Exit(0);
    });
  };
  ASSERT_TRUE(runThatEndsAbruptly([] { BackendPref("backend").SetValue(EnvironmentType::PROD); }));
  ASSERT_TRUE(runThatEndsAbruptly([] { ObjectExtensions::SaveToPrefs(Letter{"a"}, "letter"); }));

  const Driver app({.profile = profile.path()});
  EXPECT_EQ(BackendPref("backend").Value(), EnvironmentType::PROD);
  EXPECT_TRUE(Preferences::HasKey("letter"));
}

}  // namespace
