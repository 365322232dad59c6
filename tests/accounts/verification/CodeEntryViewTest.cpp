/*
 * Checks the six-box code entry by itself, with a strategy that stands in for the real flows.
 * ShowNew puts a fresh NotingStrategy into the view, keys, pastes and taps change the boxes, and
 * the sixth digit hands the code to Verify. The strategy notes the code and may answer at once
 * through its handler, which is how a test plays a wrong, accepted or unanswered code. Several
 * tests are about lifetime: who keeps the strategy alive, and what a late answer may still touch.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "accounts/verification/VerificationApp.h"
#include "accounts/verification/VerificationController.h"
#include "ui/text/RichText.h"

using namespace testing;

namespace {

/// A strategy that notes what the view tells it and answers each code as the test says.
class NotingStrategy final : public VerificationController {
 public:
  explicit NotingStrategy(IVerificationHandler* handler) : VerificationController(handler, "NotingStrategy") {}

  void AboutToShowVerificationView() override {
    Handler().SetTopText("Verify Zorvo Email");
    Handler().SetBodyText(RichText::Format(kVERIFICATION_CODE_SUBJECT, QString("ann@example.com")));
  }
  void Verify(QString code) override {
    codes << code;
    // Without an answer set, the code stays unanswered and the busy sign stays on.
    if (answer) answer(Handler());
  }
  void UserWantsToCancel() override {
    // Hides the view before reporting the flow as finished, as a strategy does that ends its own
    // flow.
    Handler().AbortVerification();
    Handler().SetFinished();
    // The view let go of this strategy above; it must still be here.
    ++cancels;
  }
  void UserHasVerified() override {
    Handler().AbortVerification();
    Handler().SetFinished();
    // Counted through a shared pointer, so that a test can read it after this strategy is gone.
    ++*verifications;
  }

  // Opens the strategy's handler to the tests, which use it to send an answer at a moment of their
  // choosing.
  IVerificationHandler& View() const { return Handler(); }

  QStringList codes;
  std::function<void(IVerificationHandler&)> answer;
  int cancels = 0;
  /// Outlives the strategy.
  std::shared_ptr<int> verifications = std::make_shared<int>(0);
};

class CodeEntryView : public Test {
 public:
  std::shared_ptr<NotingStrategy> ShowNew() {
    // The returned pointer is an owner beside the view. A test that checks whether the view lets
    // go must not keep it.
    auto strategy = std::make_shared<NotingStrategy>(&t.View());
    t.Show(strategy);
    return strategy;
  }

  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    t.app.PressKey(Qt::Key_V, Qt::ControlModifier);
  }

  VerificationApp t;
  Driver& app = t.app;
};

TEST_F(CodeEntryView, SixTypedDigitsFillTheBoxesInOrderAndGoToTheStrategyOnceWithTheBusySignOn) {
  const auto strategy = ShowNew();
  EXPECT_EQ(t.Text("View Title"), "Verify Zorvo Email");
  EXPECT_THAT(t.Text("Verification Body").toStdString(), HasSubstr("ann@example.com"));
  EXPECT_FALSE(app.Shown("Verification Error"));
  EXPECT_FALSE(app.Shown("Verification Busy"));
  app.Step(2);
  app.Screenshot("verification-empty");

  app.Type("123");
  EXPECT_EQ(t.Boxes(), "123");
  app.Screenshot("verification-half");
  app.Type("45");
  // Five digits send nothing; the sixth does, without a button.
  EXPECT_THAT(strategy->codes, IsEmpty());
  app.Type("6");
  EXPECT_THAT(strategy->codes, ElementsAre("123456"));
  EXPECT_TRUE(app.Shown("Verification Busy"));
  EXPECT_EQ(t.Boxes(), "123456");
  EXPECT_FALSE(app.ConsoleLines().join('\n').contains("123456")) << "the code reached the log";
}

TEST_F(CodeEntryView, KeysPastesAndTapsChangeOnlyTheDigitsTheyMeet) {
  struct Case {
    const char* what;
    std::function<void(CodeEntryView&)> play;
    QString boxes;
    QStringList sent;
  };
  const Case cases[] = {
      {"six keys in one frame", [](CodeEntryView& f) { f.app.Type("123456"); }, "123456", {"123456"}},
      {"Backspace inside the code",
       [](CodeEntryView& f) {
         f.app.Type("12345");
         // Two steps left bring the caret from behind the 5 to between 3 and 4. Backspace removes
         // the digit before it, the 3, and leaves 1245.
         f.app.PressKey(Qt::Key_Left);
         f.app.PressKey(Qt::Key_Left);
         f.app.PressKey(Qt::Key_Backspace);
       },
       "1245",
       {}},
      {"a digit typed inside the code takes the place of the one at the caret",
       [](CodeEntryView& f) {
         f.app.Type("12345");
         // The caret again stands between 3 and 4, and the 9 replaces the 4 after it: 12345
         // becomes 12395 and does not grow to six digits, so nothing is sent.
         f.app.PressKey(Qt::Key_Left);
         f.app.PressKey(Qt::Key_Left);
         f.app.Type("9");
       },
       "12395",
       {}},
      {"a tap on a box puts the caret there",
       [](CodeEntryView& f) {
         f.app.Type("12345");
         // The caret lands before the second digit, so the 9 replaces the 2 and gives 19345.
         f.t.TapAt("Code Box 2");
         f.app.Type("9");
       },
       "19345",
       {}},
      {"a tap beyond the code puts the caret at its end",
       [](CodeEntryView& f) {
         f.app.Type("12");
         // Two digits are in, so the caret goes behind the 2 and not to the sixth box; the 3 lands
         // in the third.
         f.t.TapAt("Code Box 6");
         f.app.Type("3");
       },
       "123",
       {}},
      {"a pasted code with words around it",
       [](CodeEntryView& f) { f.Paste("Your code: 654 321."); },
       "654321",
       {"654321"}},
      {"a paste after two typed digits",
       [](CodeEntryView& f) {
         f.app.Type("12");
         // Four boxes are free: 3456 fills them, 789 is dropped and the code is sent once.
         f.Paste("3456789");
       },
       "123456",
       {"123456"}},
      {"letters and blanks", [](CodeEntryView& f) { f.app.Type("1a 2b"); }, "12", {}},
  };
  for (const Case& attempt : cases) {
    // A new strategy for every case empties the boxes and starts its list of codes afresh, though
    // the view is still open from the case before.
    const auto strategy = ShowNew();
    attempt.play(*this);
    EXPECT_EQ(t.Boxes(), attempt.boxes) << attempt.what;
    EXPECT_EQ(strategy->codes, attempt.sent) << attempt.what;
  }
}

TEST_F(CodeEntryView, AWrongCodeEmptiesTheBoxesAndTheNextSixDigitsAreSentAgain) {
  const auto strategy = ShowNew();
  // The answer is given inside Verify, so the alert is already up when Type returns.
  strategy->answer = [](IVerificationHandler& view) { view.SetInvalidCode(); };
  app.Type("111111");
  ASSERT_TRUE(app.Shown("Invalid Code"));
  EXPECT_TRUE(app.Shown("The code is either invalid or expired. Please try again."));
  EXPECT_TRUE(app.Shown("Verification Error"));
  EXPECT_FALSE(app.Shown("Verification Busy"));
  EXPECT_EQ(t.Boxes(), "");
  app.Advance(0.5);
  app.Screenshot("verification-wrong-code");
  app.Tap("Try Again");

  // Five digits are enough to see that the error line has gone, and the second code is not sent
  // before the sixth.
  app.Type("22222");
  EXPECT_FALSE(app.Shown("Verification Error"));
  EXPECT_THAT(strategy->codes, ElementsAre("111111"));
  app.Type("2");
  EXPECT_THAT(strategy->codes, ElementsAre("111111", "222222"));
}

TEST_F(CodeEntryView, BackWhileVerifiedPlaysIsIgnoredAndTheFlowEndsOnceTheClipHasPlayed) {
  // Held weakly, so the view is the owner that keeps the strategy alive. A shared pointer here
  // would keep it from ever expiring.
  std::weak_ptr<NotingStrategy> strategy = ShowNew();
  strategy.lock()->answer = [](IVerificationHandler& view) { view.SetVerificationComplete(); };
  // Copied out while the strategy still exists; it is gone when the count is read.
  const std::shared_ptr<int> verifications = strategy.lock()->verifications;
  app.Type("123456");
  // Stops while the clip is still playing, which is when the Back taps have to come.
  app.Advance(0.4);
  EXPECT_TRUE(app.Shown("Verified"));
  app.Screenshot("verification-verified");
  t.TapAt("Verification Back");
  t.TapAt("Verification Back");
  ASSERT_TRUE(app.WaitUntil([&] { return !t.IsViewShown(); }, 5));
  app.Step();
  // The taps on Back must neither end the flow early nor make it report twice.
  EXPECT_EQ(*verifications, 1);
  ASSERT_TRUE(strategy.expired()) << "the view keeps the strategy of a flow that ended";
  EXPECT_THAT(app.ConsoleLines(), Contains("LoadingAnimation: Verified animation is done.").Times(1));
}

TEST_F(CodeEntryView, AnAnswerThatComesAfterItsFlowEndedLeavesTheNextFlowAlone) {
  // Keeping this pointer lets the strategy outlive its flow, so it can still answer after the view
  // has moved on.
  const auto earlier = ShowNew();
  app.Type("123456");
  app.Tap("Verification Back");
  EXPECT_EQ(earlier->cancels, 1);
  ASSERT_TRUE(app.WaitUntil([&] { return !t.IsViewShown(); }, 5));

  const auto later = ShowNew();
  app.Type("98");
  // Both a refusal and an acceptance arrive late. Neither may empty the boxes of the new flow or
  // show its alert or clip.
  earlier->View().SetInvalidCode();
  earlier->View().SetVerificationComplete();
  app.Step();
  EXPECT_EQ(t.Boxes(), "98");
  EXPECT_FALSE(app.Shown("Invalid Code"));
  EXPECT_FALSE(app.Shown("Verified"));
  // The digits join the 98 typed before the late answers, and 987654 goes to the later strategy.
  app.Type("7654");
  EXPECT_THAT(later->codes, ElementsAre("987654"));
}

TEST_F(CodeEntryView, AnAbortHidesAViewThatIsStillComingAFrameLaterAndAShownOneAtOnce) {
  const auto shown = ShowNew();
  shown->View().AbortVerification();
  // One frame is enough for a view that is fully shown; the one still coming in below is given
  // two.
  app.Step();
  EXPECT_FALSE(t.IsViewShown());

  const auto coming = std::make_shared<NotingStrategy>(&t.View());
  coming->answer = {};
  // Called directly because ShowNew waits until the view is visible, and this abort has to fall
  // before that.
  t.View().Show(coming);
  // Waits until the view has taken the strategy on, so that the abort belongs to the flow now
  // running.
  ASSERT_TRUE(app.WaitUntil([&] { return t.View().IsDrivenBy(coming.get()); }));
  coming->View().AbortVerification();
  app.Step(2);
  EXPECT_FALSE(t.IsViewShown());
}

}  // namespace
