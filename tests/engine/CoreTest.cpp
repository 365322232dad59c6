
/*
 * Checks events, number formatting and rounding, random ranges, the console switch and audio
 * voices. The event cases fix which listeners a running raise still calls when one of them changes
 * the list, deletes an owner or throws.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

using testing::ElementsAre;

struct Listener : QObject {
  void First(int value) { heard += Format("first{0} ", value); }
  void Second() { heard += "second "; }

  QString heard;
};

TEST(Event, ListenersAreRemovedByOwnerAndFunctionOneAtATime) {
  Event<int> event;
  Listener a;
  Listener b;
  event.Subscribe(&a, &Listener::First);
  event.Subscribe(&a, &Listener::Second);
  event.Subscribe(&a, &Listener::First);
  event.Subscribe(&b, &Listener::First);
  // Only the later of a's two First subscriptions goes: the remaining one is heard before Second.
  // The next line names a function that b did not subscribe, and a's Second stays.
  event.Unsubscribe(&a, &Listener::First);
  event.Unsubscribe(&b, &Listener::Second);
  event.Raise(1);
  EXPECT_EQ(a.heard, "first1 second ");
  EXPECT_EQ(b.heard, "first1 ");
}

/// Hears one raise: it removes itself as it runs.
struct OneShot : QObject {
  explicit OneShot(Event<int>& event) : event(event) {}
  void Heard() {
    ++calls;
    event.Unsubscribe(this, &OneShot::Heard);
  }

  Event<int>& event;
  int calls = 0;
};

TEST(Event, ChangesWhileRaisedCountFromTheNextRaiseButAListenerWhoseOwnerWentIsSkipped) {
  Event<int> event;
  Listener kept;
  auto deleted = std::make_unique<Listener>();
  event.Subscribe(&kept, [&](int value) {
    if (value == 2) throw Error("stop");
    if (value != 1) return;
    // Deleting the owner during the raise must keep its First, which is next in line, from being
    // called on a dead object.
    deleted.reset();
    event.Unsubscribe(&kept, &Listener::Second);
    event.Subscribe(&kept, &Listener::First);
  });
  event.Subscribe(deleted.get(), &Listener::First);
  event.Subscribe(&kept, &Listener::Second);
  OneShot oneShot(event);
  event.Subscribe(&oneShot, &OneShot::Heard);

  event.Raise(1);
  EXPECT_EQ(kept.heard, "second ") << "removed by an earlier listener of the same raise";
  EXPECT_EQ(oneShot.calls, 1);
  EXPECT_THAT([&] { event.Raise(2); }, Fails<Error>("stop"));
  EXPECT_EQ(kept.heard, "second ");
  // A raise that ended in an exception leaves the event usable. First, subscribed during raise 1,
  // now runs, and with the lambda it makes up the two listeners left.
  event.Raise(3);
  EXPECT_EQ(kept.heard, "second first3 ");
  EXPECT_EQ(oneShot.calls, 1);
  EXPECT_EQ(event.ListenerCount(), 2);
}

TEST(Numbers, AreWrittenAndRoundedTheSameEverywhere) {
  // German writes a decimal comma, so the point in 1234.50 shows that Format ignores the default
  // locale.
  QLocale::setDefault(QLocale::German);
  EXPECT_EQ(Format("{1} {0:.2f} {2} {3}", 1234.5, true, QString("é"), Qt::Vertical), "True 1234.50 é Vertical");
  for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}}) {
    EXPECT_EQ(RoundHalfEven(value), rounded);
  }
}

TEST(Random, AcceptsEqualAndReversedBounds) {
  const auto drawn = [](int from, int to) {
    std::set<int> values;
    for (int i = 0; i < 200; ++i) values.insert(Random::Range(from, to));
    return values;
  };
  // The greater bound is left out, except that equal bounds return that number.
  EXPECT_THAT(drawn(8, 8), ElementsAre(8));
  EXPECT_THAT(drawn(2, 5), ElementsAre(2, 3, 4));
  EXPECT_THAT(drawn(5, 2), ElementsAre(2, 3, 4));
}

TEST(Console, TheSwitchSilencesAllButReports) {
  Driver app;
  QStringList heard;
  Console::Logged().Subscribe(&app.Window(), [&](const Console::Line& line) {
    heard << line.text;
    // Logging from inside the listener reaches the console but not this listener again, which
    // would otherwise recurse without end. After the switch the echo is silenced, so "disk full"
    // has none.
    Console::Log("echo");
  });
  Console::Warning("on");
  Console::SetEnabled(false);
  Console::Error("off");
  Console::Report("disk full");
  EXPECT_THAT(heard, ElementsAre("on", "disk full"));
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("on", "echo", "disk full"));
}

TEST(AudioSource, OneShotsOverlapWhileTheClipReplacesItself) {
  Driver app;
  auto* source = Find::On<AudioSource>(app.Instantiate("Item { AudioSource { clip: 'click.wav' } }"));
  source->Play();
  source->Play();
  EXPECT_EQ(app.Speaker().voiceCount, 1);
  source->PlayOneShot({"chime.wav"});
  source->SetVolume(0);
  source->PlayOneShot({"muted.wav"});
  EXPECT_EQ(app.Speaker().voiceCount, 3);
  // The muted shot takes a voice, the third, but is not listed as heard. The click appears twice
  // because the second Play restarted it without adding a voice.
  EXPECT_THAT(app.Speaker().heard, ElementsAre("click", "click", "chime"));

  SceneObject::SetActive(source->Item(), false);
  source->Play();
  EXPECT_EQ(app.Speaker().voiceCount, 0);
}

}  // namespace
