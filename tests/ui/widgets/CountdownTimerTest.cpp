/*
 * Checks a countdown's text in each style, and when it redraws, announces its start and reports
 * its end. Each test adds a label with a timer to an empty scene, sets an end relative to the
 * app's clock and then reads the label. Setting the end draws at once, while the end itself is
 * only reported in a later frame, so tests step or advance the app between the two.
 */
#include <QSignalSpy>

#include "engine/core/Errors.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/CountdownTimer.h"

using std::chrono::days;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using Style = CountdownTimer::Style;

namespace {

// Holds plain references to the label and its timer, so it can be used only while the item lives
// in the driver's scene.
struct Countdown {
  QQuickItem& label;
  CountdownTimer& timer;

  QString Text() const { return label.property("text").toString(); }
  // Turns a time left into an absolute UTC end. The exact texts rely on the app's clock standing
  // still until the label is drawn: with one millisecond gone, 60 seconds would read as 59.
  void EndIn(milliseconds left, bool notifyStart = false) const {
    timer.SetEndTime(Time::UtcNow().addMSecs(left.count()), notifyStart);
  }
};

// The fields are pasted into the QML as further properties of the timer, so they must be valid
// QML. When no timer comes of them, the error quotes them.
Countdown AddCountdown(Driver& app, const QString& fields = {}) {
  QQuickItem* item =
      app.Instantiate(QString("Text { id: label; CountdownTimer { countdownText: label; %1 } }").arg(fields));
  auto* timer = Find::On<CountdownTimer>(item);
  if (!timer) throw Error("the countdown's fields made no timer: " + fields);
  return {*item, *timer};
}

struct TextForm {
  Style style;
  milliseconds left;
  QString text;
  /// The timer's own formats when empty.
  QString fields = {};
};

class CountdownTexts : public testing::TestWithParam<TextForm> {};

TEST_P(CountdownTexts, ShowTheTimeLeftInTheirStyle) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const Countdown countdown = AddCountdown(app, GetParam().fields);
  // Set before the end, because SetEndTime draws the text straight away and this test never steps
  // a frame that could redraw it.
  countdown.timer.timerStyle = GetParam().style;
  countdown.EndIn(GetParam().left);
  EXPECT_EQ(countdown.Text(), GetParam().text);
}

// All styles round down, so 999 ms add nothing. Formatted counts days as hours (1 day and 2 hours
// give 26H) and shows a passed end as zeros. MostSignificant takes the largest unit that is not
// zero, 2 hours 59 minutes giving 2 hours, and uses the singular for one. TwoMostSignificant adds
// the next smaller unit even when it is zero, so one hour gives 1h 0m.
INSTANTIATE_TEST_SUITE_P(, CountdownTexts,
                         testing::Values(
                             // The whole hours, and a blank left by the empty suffix.
                             TextForm{Style::Formatted, days(1) + hours(2) + minutes(3) + seconds(4), "26H 03M 04S "},
                             TextForm{Style::Formatted, -seconds(5), "00H 00M 00S "},
                             TextForm{Style::Formatted, hours(123) + milliseconds(999), "123H 00M 00S "},
                             TextForm{Style::Formatted, hours(2) + seconds(9), "2:00:09|",
                                      R"(timeFormat: "{0}:{1:02}:{2:02}"; prefixSuffixFormat: "{0}|{1}")"},
                             TextForm{Style::MostSignificant, seconds(59), "59 seconds"},
                             TextForm{Style::MostSignificant, seconds(60), "1 minute"},
                             TextForm{Style::MostSignificant, seconds(1), "1 second"},
                             TextForm{Style::MostSignificant, milliseconds(400), "0 seconds"},
                             TextForm{Style::MostSignificant, hours(2) + minutes(59), "2 hours"},
                             TextForm{Style::MostSignificant, hours(24), "1 day"},
                             TextForm{Style::MostSignificant, days(3) + hours(23), "3 days"},
                             TextForm{Style::TwoMostSignificant, minutes(59) + seconds(59), "59m 59s "},
                             TextForm{Style::TwoMostSignificant, hours(1), "1h 0m "},
                             TextForm{Style::TwoMostSignificant, days(1) + hours(2) + minutes(3), "1d 2h "}));

TEST(CountdownTimer, AnEndInThePastIsAnnouncedAndEndsInTheNextFrameOnce) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const Countdown countdown = AddCountdown(app, R"(hasEndText: true; textShownOnEnd: "Ready {0}!")");
  QSignalSpy started(&countdown.timer, &CountdownTimer::timerStart);
  QSignalSpy ended(&countdown.timer, &CountdownTimer::timerEnd);
  EXPECT_TRUE(countdown.timer.IsEnded());
  EXPECT_EQ(countdown.Text(), "Ready {0}!") << "a timer starts ended";

  const QDateTime end = Time::UtcNow().addSecs(-3);
  // An end three seconds ago is still announced with the time given, and drawn as zeros. The timer
  // counts as running until the next frame.
  countdown.timer.SetEndTime(end, true);
  EXPECT_EQ(countdown.Text(), "00H 00M 00S ");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0][0].toDateTime(), end);
  EXPECT_FALSE(countdown.timer.IsEnded());

  app.Step();
  EXPECT_TRUE(countdown.timer.IsEnded());
  EXPECT_EQ(countdown.Text(), "Ready {0}!");
  // Ending a timer that has already ended must not report it again, not even a frame later.
  countdown.timer.SetEnded(true);
  app.Step();
  EXPECT_EQ(ended.size(), 1);

  countdown.EndIn(seconds(5));
  // The argument says whether to report the end: false ends the running timer without the signal.
  // EndIn did not ask for a start signal either, so both counts stay at one.
  countdown.timer.SetEnded(false);
  EXPECT_EQ(ended.size(), 1) << "ended quietly";
  EXPECT_EQ(started.size(), 1);
}

TEST(CountdownTimer, RedrawsOnceASecondAndWhenItIsSwitchedOnAgain) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const Countdown countdown = AddCountdown(app);
  // The label redraws when the clock's second changes, so the test begins early in one. From .05,
  // half a second leads to .55 and no redraw, and another half to 1.05, where 9 seconds are left.
  ASSERT_TRUE(app.WaitUntil([] { return Time::UtcNow().time().msec() < 100; }, 2));
  countdown.EndIn(seconds(10));
  EXPECT_EQ(countdown.Text(), "00H 00M 10S ");

  // Anything written meanwhile stays until the clock's second changes.
  countdown.label.setProperty("text", "scribble");
  app.Advance(0.5);
  EXPECT_EQ(countdown.Text(), "scribble");
  app.Advance(0.5);
  EXPECT_EQ(countdown.Text(), "00H 00M 09S ");

  countdown.timer.SetEnabled(false);
  countdown.label.setProperty("text", "scribble");
  // Twelve seconds are more than the countdown has left, so its end passes while the timer is off.
  app.Advance(12);
  EXPECT_EQ(countdown.Text(), "scribble") << "a timer that is off does not update";
  QSignalSpy ended(&countdown.timer, &CountdownTimer::timerEnd);
  // Switching on redraws at once, without waiting for the next second, and the end that was passed
  // is reported in the frame after.
  countdown.timer.SetEnabled(true);
  EXPECT_EQ(countdown.Text(), "00H 00M 00S ");
  app.Step();
  EXPECT_EQ(ended.size(), 1);
}

TEST(CountdownTimer, AStyleThatDoesNotExistFailsAtTheFirstRedraw) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const Countdown countdown = AddCountdown(app);
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a style with no name is what this refuses.
  countdown.timer.timerStyle = static_cast<Style>(3);
  // Assigning the style checks nothing. The error comes from the redraw inside SetEndTime and
  // names the field.
  EXPECT_THAT([&] { countdown.EndIn(seconds(5)); }, Fails<ArgumentOutOfRangeError>("timerStyle"));
}

}  // namespace
