/*
 * Loads and activates scenes, or plays an animation clip, and checks which QML handlers ran and in
 * what order. The handlers append words to a string property named heard, so its text is the
 * record of the sequence. The scene fixture keeps one listener across scene loads and reads the
 * record through TakeHeard, which also empties it, so each check sees only what came after the
 * last call.
 */
#include "engine/scene/Scenes.h"
#include "framework/events/SceneEventTrampoline.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

class SceneTrampoline : public Test {
 protected:
  SceneTrampoline() {
    for (const auto* name : {"boot", "splash", "loading", "dashboard", "game", "game1"})
      app.DefineScene(name, "Item {}");
    QString handlers = R"(onSceneLoaded: heard += "loaded "; onSceneUnloaded: heard += "unloaded ";
                          onActiveSceneChanged: heard += "active ";)";
    for (const auto* scene : {"Splash", "Loading", "Dashboard", "Game"}) {
      for (const auto* news : {"Loaded", "Active", "Unloaded"}) {
        // The two-argument arg fills both uses of %1: Splash and Loaded give onSplashSceneLoaded:
        // heard += "SplashLoaded ";.
        handlers += QString(R"(on%1Scene%2: heard += "%1%2 ";)").arg(scene, news);
      }
    }
    auto* item = app.Instantiate("Item { property string heard; SceneEventTrampoline {" + handlers + "} }");
    // Loading a scene unloads the one before it, and an item that went with it could not hear the
    // rest of the journey.
    Scenes::MakePersistent(item);
    trampoline = Find::On<SceneEventTrampoline>(item);
  }

  QString TakeHeard() const {
    const auto heard = trampoline->Item()->property("heard").toString().trimmed();
    trampoline->Item()->setProperty("heard", "");
    return heard;
  }

  Driver app;
  QPointer<SceneEventTrampoline> trampoline;
};

TEST_F(SceneTrampoline, SignalsForAnySceneAndThenForThatSceneWhileEnabled) {
  // No handler exists for boot by name, so leaving it adds only the general word. game1 counts as
  // Game: going there from game gives GameUnloaded, then GameActive and GameLoaded again.
  const std::pair<QString, QString> journey[] = {
      {"boot", "active loaded"},
      {"splash", "unloaded active SplashActive loaded SplashLoaded"},
      {"loading", "unloaded SplashUnloaded active LoadingActive loaded LoadingLoaded"},
      {"dashboard", "unloaded LoadingUnloaded active DashboardActive loaded DashboardLoaded"},
      {"game", "unloaded DashboardUnloaded active GameActive loaded GameLoaded"},
      {"game1", "unloaded GameUnloaded active GameActive loaded GameLoaded"},
  };
  for (const auto& [scene, expected] : journey) {
    app.Await(Scenes::Load(scene));
    EXPECT_EQ(TakeHeard(), expected);
  }
  trampoline->SetEnabled(false);
  app.Await(Scenes::Load("dashboard"));
  EXPECT_EQ(TakeHeard(), "");
}

TEST_F(SceneTrampoline, AFailingListenerIsLoggedAndTheRestGoesOn) {
  // The QML handler was connected first and has already noted the general signal when this one
  // throws. GameLoaded in the result shows that the scene's own signal still follows.
  QObject::connect(trampoline, &SceneEventTrampoline::sceneLoaded, [] { throw Error("broken"); });
  app.Await(Scenes::Load("game", Scenes::Mode::Additive));
  EXPECT_EQ(TakeHeard(), "loaded GameLoaded");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("error while invoking event: broken")));
}

TEST_F(SceneTrampoline, ASceneThatIsNoLongerActiveIsNotAnnouncedAsActive) {
  app.Await(Scenes::Load("dashboard"));
  app.Await(Scenes::Load("game", Scenes::Mode::Additive));
  TakeHeard();
  // The listener switches back while game is being announced. The nested switch notes active and
  // DashboardActive; back in the outer one, game is no longer active, so GameActive is left out.
  QObject::connect(trampoline, &SceneEventTrampoline::activeSceneChanged,
                   [] { Scenes::SetActive(Scenes::Named("dashboard")); });
  Scenes::SetActive(Scenes::Named("game"));
  EXPECT_EQ(TakeHeard(), "active active DashboardActive");
}

TEST(AnimationEventTrampoline, PassesOnTheEventsOfAClip) {
  Driver app;
  const auto* item = app.Instantiate(R"(Item {
    id: card
    objectName: "card"
    property string heard
    AnimationEventTrampoline {
      id: events
      onAnimationEventReceived: heard += "plain"
      onAnimationEventReceivedWithSceneObject: item => heard += " " + item.objectName
      onAnimationEventReceivedWithAnimator: animator => heard += " " + animator.state
      onAnimationEventReceivedWithString: text => heard += " " + text
      onAnimationEventReceivedWithBool: value => heard += " " + value
    }
    Animator {
      id: flipper
      AnimatorState {
        name: "Flip"
        SequentialAnimation {
          PauseAnimation { duration: 100 }
          ScriptAction {
            script: {
              events.Trigger()
              events.TriggerWithSceneObject(card)
              events.TriggerWithAnimator(flipper)
              events.TriggerWithString("ace")
              events.TriggerWithBool(2)
              events.TriggerWithBool(0)
            }
          }
        }
      }
    }
  })");
  // Half a second takes the clip past its 100 ms pause and into the script.
  app.Advance(0.5);
  EXPECT_EQ(item->property("heard").toString(), "plain card Flip ace true false");
}

}  // namespace
