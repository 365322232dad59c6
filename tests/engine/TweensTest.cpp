/*
 * Drives tweens, sequences and paths frame by frame and compares positions and callback order with
 * values worked out by hand. Most tests move one item through the fixture's linear MoveTo and
 * record callbacks through Note. Steps of chosen length place a frame in the middle of a move, a
 * delay or a loop, where lost time or a wrong starting value would show. Game time takes at most a
 * third of a second from one frame, so longer stretches are split into several steps.
 */
#include <ranges>

#include "engine/motion/CatmullRomPath.h"
#include "engine/motion/Tweens.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

using testing::ElementsAre;

struct TweenTests : testing::Test {
  Tween MoveTo(double x, double seconds) const {
    return Tweens::Property(item, "x", x, seconds).Ease(QEasingCurve::Linear);
  }
  // Takes the text by value, because the callback runs long after the call that made it.
  std::function<void()> Note(const QString& what) {
    return [this, what] { log << what; };
  }

  // Declared before app so that callbacks which run while app is taken down still have a log to
  // write to.
  QStringList log;
  Driver app;
  QQuickItem* item = SceneObject::Create("item");
};

TEST_F(TweenTests, ADelayedTweenStartsFromWhereItsTargetIsByThen) {
  Tweens::Property(item, "x", 200.0, 0.4).Delay(0.2).Loops(2, Tween::LoopType::Yoyo).OnComplete(Note("done"));
  item->setX(100);
  QList<double> path;
  for (int i = 0; i < 5; ++i) {
    app.StepBy(0.2);
    path << std::round(item->x());
  }
  // The first 0.2 s are the delay, and the move then starts from 100, set after the tween was
  // made. Halfway through its 0.4 s the default easing has covered three quarters of the way, 175.
  // The second loop runs the same curve backwards.
  EXPECT_THAT(path, ElementsAre(100, 175, 200, 175, 100));
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(TweenTests, ASequenceKeepsItsOrderEvenWhenOneFrameSpansLoops) {
  const Tween sequence = Tweens::Sequence(item)
                             .Append(MoveTo(10, 0.04).OnComplete(Note("moved")))
                             .AppendInterval(0.06)
                             .AppendCallback(Note("end"))
                             .InsertCallback(0.02, Note("inserted"))
                             .Loops(3);
  EXPECT_NEAR(sequence.Duration(), 0.3, 1e-9);
  app.StepBy(0.03);
  EXPECT_THAT(log, ElementsAre("inserted"));
  app.StepBy(0.18);
  // The frame runs from 0.03 to 0.21 s, over the ends of two loops of 0.1 s. In the second loop
  // moved comes before inserted: the move starts first and is carried to its end before the
  // callback at 0.02 gets its turn. The third loop is 0.01 s old, a quarter of the move, so x is
  // 2.5.
  EXPECT_EQ(log.join(' '), "inserted moved end moved inserted end");
  EXPECT_NEAR(item->x(), 2.5, 1e-6);
}

TEST_F(TweenTests, ASequenceMayEndInAnEndlessStepWhichDiesWithIt) {
  const Tween sequence = Tweens::Sequence(item)
                             .Append(MoveTo(10, 0.2))
                             .Append(MoveTo(20, 0.2).Loops(Tween::kForever).OnKill(Note("killed")));
  app.Advance(0.5);
  // The endless step begins at 0.2 s and repeats every 0.2 s, so at 0.5 s it is halfway through
  // its second round from 10 to 20.
  EXPECT_NEAR(item->x(), 15, 1e-6);
  sequence.Kill();
  EXPECT_THAT(log, ElementsAre("killed"));
}

TEST_F(TweenTests, OneOnACanvasEndsWithIt) {
  QQuickItem* canvas = app.Instantiate("SortingCanvas {}");
  const Tween fade = Tweens::Property(canvas, "opacity", 0.0, 5);
  SceneObject::Destroy(canvas);
  app.Step(2);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTests, KillingByIdCompletesOrAbandons) {
  // The item is passed here too, yet Kill and IsTweening on the item pass this call over, and it
  // still runs at the end.
  const Tween other = Tweens::After(item, 1, Note("other"));
  MoveTo(50, 1).OnComplete(Note("abandoned complete")).OnKill(Note("abandoned kill"));
  Tweens::Kill(item);
  EXPECT_EQ(item->x(), 0);

  MoveTo(70, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tweens::Kill(item, Tween::Ending::Complete);
  EXPECT_EQ(item->x(), 70);
  EXPECT_FALSE(Tweens::IsTweening(item));
  EXPECT_TRUE(other.IsActive());
  app.Advance(2);
  EXPECT_THAT(log, ElementsAre("abandoned kill", "complete", "kill", "other"));
}

TEST_F(TweenTests, OnlyUnscaledTweensRunAtScaleZero) {
  Time::SetScale(0);
  // Even a delay of zero needs game time to move on, so this one never runs.
  Tweens::After(item, 0, Note("scaled"));
  Tweens::After(item, 0.5, Note("unscaled")).Unscaled();
  app.Advance(1);
  EXPECT_THAT(log, ElementsAre("unscaled"));
}

TEST_F(TweenTests, AChainLosesNoTimeAtItsLinks) {
  Time::SetTargetFrameRate(30);
  int links = 0;
  std::function<void()> next = [&] {
    // Each link starts the next from its own completion, and the 53rd call only raises the count,
    // so 52 moves are made.
    if (links++ < 52) MoveTo(links, 0.05).OnComplete(next);
  };
  next();
  ASSERT_TRUE(app.WaitUntil([&] { return links > 52; }));
  // 52 moves of 0.05 s make 2.6 s. At 30 frames a second a link lasts one and a half frames, so a
  // chain that began each link at a frame's start would need two frames for each, about 3.5 s.
  EXPECT_NEAR(Time::Now(), 2.6, 1e-6);
}

TEST_F(TweenTests, FailingAndInstantChainsDoNotStallTheFrame) {
  std::function<void()> again = [&] {
    log << "again";
    Tweens::After(item, 0, again);
  };
  again();
  Tweens::Progress(item, 1, [](double) { throw Error("in a setter"); });
  app.Step(2);
  // One entry comes from the direct call and one from each of the two frames: a call made with no
  // delay inside a frame waits for the next, or the chain would never let the frame end. The
  // failing tween is dropped after its first error, so that is logged once.
  EXPECT_EQ(log.size(), 3);
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("in a setter")));
}

TEST_F(TweenTests, APausedTweenHoldsItsPlaceAndGoesOnFromThere) {
  const Tween move = MoveTo(100, 1);
  app.StepBy(0.25);
  move.Pause();
  EXPECT_FALSE(move.IsPlaying());
  app.Advance(3);
  EXPECT_NEAR(item->x(), 25, 1e-6);
  EXPECT_TRUE(move.IsActive()) << "a pause is no end";
  move.Play();
  EXPECT_TRUE(move.IsPlaying());
  // Two steps, because a single one of 0.5 s would be cut to a third of a second.
  app.StepBy(0.25);
  app.StepBy(0.25);
  EXPECT_NEAR(item->x(), 75, 1e-6);
}

TEST_F(TweenTests, ARestartPutsEachPartBackWhereItBeganAndWaitsOutTheDelayAgain) {
  const Tween sequence = Tweens::Sequence(item)
                             .Append(MoveTo(10, 0.2))
                             .Append(MoveTo(30, 0.2))
                             .Append(Tweens::Property(item, "y", 5.0, 0.2).Delay(0.6))
                             .AppendCallback(Note("end"))
                             .Delay(0.1);
  item->setX(-10);
  app.StepBy(0.1);
  app.StepBy(0.3);
  // After the delay of 0.1 s the first move takes 0.2 s from -10 to 10, and the second is then 0.1
  // s into its way from 10 to 30.
  EXPECT_NEAR(item->x(), 20, 1e-6);
  sequence.Restart();
  EXPECT_EQ(item->x(), -10) << "put back where the first move began";
  EXPECT_EQ(item->y(), 0) << "a part still in its delay had changed nothing";
  app.StepBy(0.1);
  EXPECT_EQ(item->x(), -10) << "the delay comes again";
  app.StepBy(0.3);
  EXPECT_NEAR(item->x(), 20, 1e-6) << "the second move starts from where the first ended, as before";
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(TweenTests, ARewindGoesBackToTheStartAndPausesThere) {
  const Tween fade = Tweens::Value(item, 1.0, 0.0, 1, [this](double value) { item->setOpacity(value); })
                         .Ease(QEasingCurve::Linear)
                         .OnComplete(Note("faded"));
  app.StepBy(0.5);
  fade.Rewind();
  // Rewind sets the starting value itself, without waiting for a frame.
  EXPECT_EQ(item->opacity(), 1);
  app.Advance(2);
  EXPECT_EQ(item->opacity(), 1);
  EXPECT_TRUE(fade.IsActive());
  fade.Play();
  app.Advance(2);
  EXPECT_EQ(item->opacity(), 0);
  EXPECT_THAT(log, ElementsAre("faded"));
}

TEST_F(TweenTests, OneKeptAfterItsEndCanBePlayedAgainAndCompletesOnce) {
  const Tween sequence = Tweens::Sequence(item)
                             .Append(MoveTo(10, 0.2))
                             .AppendCallback(Note("end"))
                             .OnComplete(Note("done"))
                             .KeepAfterEnd();
  app.Advance(1);
  EXPECT_THAT(log, ElementsAre("end", "done"));
  EXPECT_TRUE(sequence.IsActive());
  EXPECT_FALSE(sequence.IsPlaying()) << "at its end";
  // Ending with Complete does not repeat the callbacks of a sequence that has already reached its
  // end.
  sequence.Kill(Tween::Ending::Complete);
  EXPECT_THAT(log, ElementsAre("end", "done")) << "nothing completes twice";

  const Tween again = Tweens::Sequence(item).Append(MoveTo(20, 0.2)).OnComplete(Note("again")).KeepAfterEnd();
  app.Advance(1);
  again.Restart();
  // The item stood at 10 when this move first began, and Restart puts it back there at once.
  // Playing through again is a new run, so again is logged twice.
  EXPECT_EQ(item->x(), 10);
  EXPECT_TRUE(again.IsPlaying());
  app.Advance(1);
  EXPECT_EQ(item->x(), 20);
  EXPECT_THAT(log, ElementsAre("end", "done", "again", "again"));
}

}  // namespace

TEST_F(TweenTests, APathRunsThroughItsPointsAtAnEvenSpeedFromWhereItsTargetIsWhenItBegins) {
  const auto position = [this] { return item->position(); };
  const auto place = [this](QPointF at) { item->setPosition(at); };
  Tweens::Path(item, position, place, {{100, 100}, {200, 0}}, 5, 1.0).Ease(QEasingCurve::Linear).Delay(0.1);
  app.StepBy(0.05);
  item->setPosition({0, 0});
  QList<QPointF> path;
  // Delay and path take 1.1 s together, and 80 frames are a third of a second more than one, so
  // the path is over by the last of them.
  for (int frame = 0; frame < 80; ++frame) {
    app.Step();
    path << item->position();
  }
  const auto nearest = [&](QPointF point) {
    return std::ranges::min(path | std::views::transform([&](QPointF at) { return QLineF(at, point).length(); }));
  };
  // The way is at least 283 long and takes 60 frames, about 5 a frame, so the nearest frame lies
  // within roughly half of that from the point.
  EXPECT_LT(nearest({100, 100}), 3) << "it passes through its middle point";
  EXPECT_EQ(path.last(), QPointF(200, 0));

  const CatmullRomPath still({{5, 5}, {5, 5}, {5, 5}}, 5);
  // Three equal points leave no length to divide by, and a path without points gives the origin.
  EXPECT_EQ(still.At(0.5), QPointF(5, 5)) << "a path without length stays put";
  EXPECT_EQ(CatmullRomPath({}, 0).At(0.5), QPointF());
}
