/*
 * Plays a timeline of two tracks and checks which clips are entered and left, and in what order.
 * Each clip's behaviour raises its news through one static event; the fixture collects it in a
 * list, adds the timeline's own finish, and HeardIn empties that list after letting time pass. The
 * clip long covers 0 to 1 s and blip begins at 1.5 s.
 */
#include "engine/timeline/Timeline.h"
#include "support/Driver.h"

using namespace testing;

namespace {

/// Tells when it is entered ("+name") and left ("-name").
class TellingClip : public TimelineClip {
 public:
  static inline Event<const QString&> Told;

  std::unique_ptr<PlayableBehaviour> CreatePlayable() const override { return std::make_unique<Teller>(objectName()); }

 private:
  struct Teller : PlayableBehaviour {
    explicit Teller(QString clipName) : name(std::move(clipName)) {}
    void OnBehaviourPlay() override { Told.Raise("+" + name); }
    void OnBehaviourPause() override { Told.Raise("-" + name); }

    QString name;
  };
};

class TimelineTest : public Test {
 protected:
  TimelineTest() {
    qmlRegisterType<TellingClip>("Fixtures", 1, 0, "TellingClip");
    timeline = Find::On<Timeline>(app.Instantiate(R"(import Fixtures
      Item {
        Timeline {
          playOnEnable: true
          TimelineTrack { TellingClip { objectName: "blip"; start: 1.5 } }
          TimelineTrack { TellingClip { objectName: "long"; duration: 1 } }
        }
      })"));
    TellingClip::Told.Subscribe(timeline, [this](const QString& news) { heard << news; });
    QObject::connect(timeline, &Timeline::finished, [this] { heard << "finished"; });
  }

  // Returns all that was heard since the list was last emptied, including news from before this
  // call.
  QString HeardIn(double seconds) {
    app.Advance(seconds);
    return std::exchange(heard, {}).join(' ');
  }

  // Declared before app so that it is destroyed after it: the handlers write here, and the scene
  // may still raise news while app is taken down.
  QStringList heard;
  Driver app;
  QPointer<Timeline> timeline;
};

TEST_F(TimelineTest, APauseLeavesTheClipAndKeepsThePlace) {
  EXPECT_EQ(HeardIn(0.5), "+long");
  timeline->Pause();
  EXPECT_EQ(HeardIn(3), "-long");
  timeline->Play();
  // Play goes on from 0.5 s, so this reaches 1.4 s and long is entered a second time. The next 0.2
  // s pass over blip at 1.5 s.
  EXPECT_EQ(HeardIn(0.9), "+long -long");
  EXPECT_EQ(HeardIn(0.2), "+blip -blip finished");
  EXPECT_FALSE(timeline->IsPlaying());
}

TEST_F(TimelineTest, DisablingStopsItAndItStartsOver) {
  EXPECT_EQ(HeardIn(0.8), "+long");
  timeline->SetEnabled(false);
  EXPECT_EQ(HeardIn(3), "-long");
  timeline->SetEnabled(true);
  EXPECT_EQ(HeardIn(0.8), "+long");
}

TEST_F(TimelineTest, ABehaviourMayStopItOrPlayItAgain) {
  bool restarts = true;
  TellingClip::Told.Subscribe(timeline, [&](const QString& news) {
    // Only the first -long restarts the timeline, because the exchange clears the flag. Play is
    // thus called from within Stop, while the clip is being left.
    if (news == "-long" && std::exchange(restarts, false)) timeline->Play();
    if (news == "+blip") timeline->Stop();
  });
  app.Advance(0.5);
  timeline->Stop();
  // The first +long comes from the Advance above. Blip's handler stops the timeline, so no finish
  // is heard.
  EXPECT_EQ(HeardIn(3), "+long -long +long -long +blip -blip");
}

}  // namespace
