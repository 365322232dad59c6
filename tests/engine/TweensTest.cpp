#include "engine/motion/Tweens.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

using testing::ElementsAre;

struct TweenTests : testing::Test {
  Tween MoveTo(double x, double seconds) const {
    return Tweens::Property(item, "x", x, seconds).Ease(QEasingCurve::Linear);
  }
  std::function<void()> Note(const QString& what) {
    return [this, what] { log << what; };
  }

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
  EXPECT_EQ(log.join(' '), "inserted moved end moved inserted end");
  EXPECT_NEAR(item->x(), 2.5, 1e-6);
}

TEST_F(TweenTests, ASequenceMayEndInAnEndlessStepWhichDiesWithIt) {
  const Tween sequence = Tweens::Sequence(item)
                             .Append(MoveTo(10, 0.2))
                             .Append(MoveTo(20, 0.2).Loops(Tween::kForever).OnKill(Note("killed")));
  app.Advance(0.5);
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
  Tweens::After(item, 0, Note("scaled"));
  Tweens::After(item, 0.5, Note("unscaled")).Unscaled();
  app.Advance(1);
  EXPECT_THAT(log, ElementsAre("unscaled"));
}

TEST_F(TweenTests, AChainLosesNoTimeAtItsLinks) {
  Time::SetTargetFrameRate(30);
  int links = 0;
  std::function<void()> next = [&] {
    if (links++ < 52) MoveTo(links, 0.05).OnComplete(next);
  };
  next();
  ASSERT_TRUE(app.WaitUntil([&] { return links > 52; }));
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
  EXPECT_EQ(log.size(), 3);
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("in a setter")));
}

}  // namespace
