/*
 * Drives alerts over a scene with one button beneath them and checks their queue, their handlers
 * and their effect on a running game. Show puts an alert behind those already waiting, and the
 * next one appears when the one in front is dismissed by a button or by code. Handlers write to a
 * shared list of notes, whose order is that of the calls.
 */
#include "engine/scene/Scenes.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/alerts/Alert.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A click renames the button, so as long as "Beneath" can be found, no tap has got through to it.
constexpr auto kScene = R"(
  Rectangle {
    color: Theme.felt
    PlatformGameManager {}
    SoundEffectsPlayer {}
    SortingCanvas {
      anchors.fill: parent
      sortingLayer: SortingCanvas.Overlay
      PillButton { objectName: "Beneath"; width: 100; onClicked: objectName = "Pressed" }
    }
  })";

class Alerts : public testing::Test {
 protected:
  Alerts() {
    app.DefineScene("game", kScene);
    app.DefineScene("dashboard", kScene);
    app.Start("game");
  }

  std::function<void()> Note(const QString& what) {
    return [this, what] { notes << what; };
  }

  Alert Noted(const QString& name) {
    return Alert(name, "A message")
        .SetPositiveButton("Okay", Owner::App(), Note(name + " clicked"))
        .SetOnDismiss(Owner::App(), Note(name + " dismissed"));
  }

  Driver app;
  QStringList notes;
};

TEST_F(Alerts, AppearOneAtATimeInOrderAndKeepInputFromTheScreenBeneath) {
  // The second SetPositiveButton replaces the first, so "A clicked" is never noted. C is shown
  // from A's click while B already waits, and so comes after B.
  Noted("A").SetPositiveButton("Okay", Owner::App(), [&] { Noted("C").Show(); }).Show();
  Noted("B").Show();
  app.Tap(QPointF(20, 20));
  EXPECT_TRUE(app.Shown("Beneath"));

  for (const QString title : {"A", "B", "C"}) {
    EXPECT_TRUE(app.Shown(title));
    app.Tap("Okay");
  }
  EXPECT_THAT(notes, ElementsAre("A dismissed", "B clicked", "B dismissed", "C clicked", "C dismissed"));
  EXPECT_THAT(app.Speaker().heard, ElementsAre("uiAlert", "uiButton1", "uiAlert", "uiButton1", "uiAlert", "uiButton1"));
  app.Tap("Beneath");
}

TEST_F(Alerts, CodeDismissesAShownOrWaitingAlertExactlyOnce) {
  Alert shown = Noted("A");
  shown.SetOnDismiss(Owner::App(), [&] {
    notes << "A dismissed";
    shown.Dismiss();
  });
  const Alert waiting = Noted("B");
  waiting.Dismiss();
  // The braced list holds copies, so dismissing the originals below works only because a copy
  // stands for the same alert.
  for (const Alert& alert : {shown, waiting, Noted("C")}) alert.Show();

  waiting.Dismiss();
  waiting.Dismiss();
  EXPECT_TRUE(app.Shown("A"));
  shown.Dismiss();
  shown.Dismiss();
  EXPECT_TRUE(app.Shown("C"));
  EXPECT_THAT(notes, ElementsAre("B dismissed", "A dismissed"));
}

TEST_F(Alerts, AHandlerThatDismissesItsOwnAlertLeavesTheNextOneUp) {
  Alert retry("Offline", "");
  // A click dismisses its alert by default once the handler has run, but this handler has already
  // dismissed the alert and shown it again. The default must close neither the alert shown anew
  // nor, on the second tap, "Next", which has moved to the front.
  retry.SetPositiveButton("Retry", Owner::App(), [&] {
    retry.Dismiss();
    retry.Show();
  });
  retry.Show();
  app.Tap("Retry");
  EXPECT_TRUE(app.Shown("Offline"));

  Noted("Next").Show();
  app.Tap("Retry");
  EXPECT_TRUE(app.Shown("Next"));
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Alerts, OnlyTheirOwnButtonsShowAndOneMayLeaveTheAlertUp) {
  Noted("A").Show();
  // The last argument keeps the alert up after a click, so "Again" can be tapped twice.
  Alert("B", "").SetNegativeButton("Again", Owner::App(), Note("again"), false).Show();
  EXPECT_FALSE(app.Shown("Alert Negative Button"));
  app.Tap("Okay");

  EXPECT_FALSE(app.Shown("Alert Positive Button"));
  app.Tap("Again");
  app.Tap("Again");
  EXPECT_THAT(notes, ElementsAre("A clicked", "A dismissed", "again", "again"));
}

TEST_F(Alerts, OutliveTheirSceneAndSurviveHandlersThatAreGoneOrFail) {
  // The owner is an item of the first scene, so once the dashboard has replaced that scene the
  // alert still closes, but neither handler runs.
  const Owner scene = Find::Named("Beneath");
  Alert("Old", "").SetPositiveButton("Okay", scene, Note("clicked")).SetOnDismiss(scene, Note("dismissed")).Show();
  const auto fail = [] { throw Error("broken"); };
  Alert::YouCannotDoThat({Owner::App(), fail}).SetOnDismiss(Owner::App(), fail).Show();
  Alert::CouldNotCommunicateWithServer().Show();
  app.Await(Scenes::Load("dashboard"));

  app.Tap("Okay");
  app.Tap("Okay!");
  EXPECT_TRUE(app.Shown("Connection Error"));
  EXPECT_THAT(notes, IsEmpty());
  // One error comes from the click and one from the dismissal: a click handler that throws does
  // not keep its alert open.
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("broken"), HasText("broken")));
}

TEST_F(Alerts, PauseOnlyARunningGameInTheActiveGameScene) {
  using enum PlatformGameState;
  PlatformGameManager::OnGamePause.Subscribe(Owner::App(), [] { PlatformGameManager::SetGameStatus(Pause); });
  PlatformGameManager::OnGamePlaying.Subscribe(Owner::App(), [] { PlatformGameManager::SetGameStatus(Playing); });
  // Gives three states: with both alerts queued, after the first is closed and after the second.
  // From Playing these are Pause, Pause, Playing, as the game resumes only when no alert is left.
  const auto statesAroundTwoAlerts = [&](PlatformGameState start) {
    PlatformGameManager::SetGameStatus(start);
    Alert::SomethingWentWrong().Show();
    Alert::NotImplemented().Show();
    std::vector states{PlatformGameManager::GameStatus()};
    for (int alert = 0; alert < 2; ++alert) {
      app.Tap("Okay");
      states.push_back(PlatformGameManager::GameStatus());
    }
    return states;
  };

  EXPECT_THAT(statesAroundTwoAlerts(Playing), ElementsAre(Pause, Pause, Playing));
  EXPECT_THAT(statesAroundTwoAlerts(Win), testing::Each(Win));
  app.Await(Scenes::Load("dashboard"));
  EXPECT_THAT(statesAroundTwoAlerts(Playing), testing::Each(Playing));
  EXPECT_THAT(statesAroundTwoAlerts(Pause), testing::Each(Pause));
}

TEST_F(Alerts, CanBeConfiguredInQml) {
  const QQuickItem* screen = app.Instantiate(R"(
    Item {
      id: screen
      property string answer
      AlertDisplay {
        id: question
        hasPositiveButton: true
        hasNegativeButton: true
        positiveButton { title: "Yes"; onDismiss: screen.answer += "yes" }
        negativeButton { title: "Hmm"; dismissOnClick: false; onDismiss: screen.answer += "hmm " }
      }
      AlertDisplay { id: bare }
      PillButton { y: 100; text: "Ask"; onClicked: { question.ShowAlertPopup(); bare.ShowAlertPopup() } }
    })");
  // "Hmm" adds its text and leaves the question up, then "Yes" closes it, which gives "hmm yes".
  // The bare alert logs an error but still offers "Okay".
  for (const char* button : {"Ask", "Hmm", "Yes", "Okay"}) app.Tap(button);
  EXPECT_EQ(screen->property("answer").toString(), "hmm yes");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("No buttons are set")));
  EXPECT_FALSE(app.Shown("Alert Panel"));
}

TEST_F(Alerts, KeepTheirButtonsWithinReachWhateverTheText) {
  const QString sentence = "If you leave your current game, game progress will be lost. ";
  // The long message repeats a sentence of 60 characters 30 times, 1800 in all, and its button
  // must still be there to tap.
  const std::pair<QString, Alert> cases[] = {
      {"short", Alert::SomethingWentWrong()},
      {"two-buttons", Alert("Leave Game?", sentence + "Are you sure you want to go back to the dashboard?")
                          .SetPositiveButton("Leave Game")
                          .SetNegativeButton("Cancel")},
      {"long", Alert("A title that is too long for a single line", "<b>" + sentence.repeated(30))
                   .SetPositiveButton("A label that is much wider than its button is")
                   .SetNegativeButton("Cancel")},
  };
  for (const auto& [name, alert] : cases) {
    alert.Show();
    app.Advance(0.5);
    app.Screenshot("alert-" + name);
    app.Tap("Alert Positive Button");
  }
}

}  // namespace
