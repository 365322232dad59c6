/*
 * Exercises the components that pass an occurrence on as a delayed, random, typed, particle,
 * destroying or spawning action, plus the one that pauses game time. The fixture wraps each
 * snippet in a root item whose told list the QML handlers push to, so a test can compare both what
 * was said and in which order. Time moves only through the driver, which lets the tests look just
 * before and just after something is due. The spawner tests extend the fixture and search the
 * whole scene, since what is spawned may land outside the tree they built.
 */
#include <QJSValue>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/events/DelayedEvent.h"
#include "ui/events/DestroyTrigger.h"
#include "ui/events/ParticleSystemEventTrampoline.h"
#include "ui/events/PauseTimeControl.h"
#include "ui/events/RandomizedEvent.h"
#include "ui/events/SpawnTrigger.h"
#include "ui/events/TriggeredEvent.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EventRelays : public testing::Test {
 protected:
  EventRelays() { app.Start(Driver::kEmptyScene); }

  /// `told` on the root collects what the relays say.
  template <class T>
  T& Make(const QString& qml) {
    // The snippet sits inside the item that declares told, so its handlers can use the name
    // unqualified. Each call starts with an empty list.
    root = app.Instantiate(QString("Item { objectName: \"Root\"; property var told: []\n%1 }").arg(qml));
    // Inactive objects are searched too, because a component under test may sit below a hidden
    // item.
    return *Find::InChildren<T>(root, Find::Inactive::Include);
  }
  QStringList Told() const { return root->property("told").value<QJSValue>().toVariant().toStringList(); }
  QQuickItem* Named(const QString& path) const { return Find::AtPath(root, path); }

  Driver app;
  QQuickItem* root = nullptr;
};

TEST_F(EventRelays, ADelayedEventComesOnceWhileOnePendsUnlessConcurrencyIsAllowed) {
  // Triggers come at 0 and 0.5 s with a delay of 1 s. At 1.1 s only the first can be due; by 1.7 s
  // the second, due at 1.5 s, has come if it was accepted at all.
  for (const bool concurrent : {false, true}) {
    auto& delayed = Make<DelayedEvent>(QString(R"(
      Item {
        DelayedEvent { delaySeconds: 1; allowConcurrentPendingEvents: %1; onOnDelayComplete: told.push("done") }
      })")
                                           .arg(concurrent ? "true" : "false"));
    delayed.Trigger();
    app.Advance(0.5);
    delayed.Trigger();
    app.Advance(0.6);
    EXPECT_EQ(Told().size(), 1);
    app.Advance(0.6);
    EXPECT_EQ(Told().size(), concurrent ? 2 : 1) << concurrent;
  }
}

TEST_F(EventRelays, ADelayedEventOnAnInactiveObjectOnlySaysSo) {
  auto& delayed = Make<DelayedEvent>(R"(
    Item { objectName: "Sleeper"; visible: false; DelayedEvent { onOnDelayComplete: told.push("done") } })");
  // The trigger is refused with an error, not kept for the time when the object wakes.
  delayed.Trigger();
  app.Advance(1);
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("Sleeper cannot trigger event because it is inactive")));
}

TEST_F(EventRelays, ADeactivatedObjectDropsThePendingEventAndASwitchedOffComponentStillTellsIt) {
  auto& delayed = Make<DelayedEvent>(R"(
    Item { objectName: "Holder"; DelayedEvent { delaySeconds: 1; onOnDelayComplete: told.push("done") } })");
  delayed.Trigger();
  // Off and on again without a frame between: the pending event is lost at the switch-off and does
  // not come back with the object.
  SceneObject::SetActive(Named("Holder"), false);
  SceneObject::SetActive(Named("Holder"), true);
  app.Advance(2);
  EXPECT_THAT(Told(), IsEmpty());

  delayed.Trigger();
  // Here the object stays active and only the component is off, which leaves the running delay
  // alone.
  delayed.SetEnabled(false);
  app.Advance(2);
  EXPECT_EQ(Told(), QStringList{"done"});
}

TEST_F(EventRelays, ADelayedEventStartsOnEnableAndWaitsOnTheChosenClock) {
  Make<DelayedEvent>(R"(
    DelayedEvent { startOnEnable: true; delaySeconds: 1; onOnDelayComplete: told.push("scaled") }
    DelayedEvent { startOnEnable: true; delaySeconds: 1; useUnscaledTime: true; onOnDelayComplete: told.push("unscaled") })");
  // Set before any time passes, so the scaled delay has not used up any of its second when the
  // clock stops.
  Time::SetScale(0);
  app.Advance(2);
  EXPECT_EQ(Told(), QStringList{"unscaled"}) << "game time stands still";
  Time::SetScale(1);
  // The scaled event still has its whole second to wait, and 1.1 s covers it. The unscaled one has
  // fired already and does not repeat.
  app.Advance(1.1);
  EXPECT_EQ(Told(), (QStringList{"unscaled", "scaled"}));
}

TEST_F(EventRelays, APauseHoldsTheScaleAtNoneAgainstOthersAndGivesBackWhatItFound) {
  auto& pause = Make<PauseTimeControl>("PauseTimeControl {}");
  EXPECT_FALSE(pause.IsPaused()) << "it starts running";
  EXPECT_EQ(Time::Scale(), 1);

  pause.Pause();
  EXPECT_EQ(Time::Scale(), 0);
  // Another writer interferes during the pause. The write stands until the frame ends and is then
  // overruled.
  Time::SetScale(0.5);
  app.Step();
  EXPECT_EQ(Time::Scale(), 0) << "put back after the frame's updates";
  // Pausing while paused must not record the scale afresh: it is 0 now, and resuming would then
  // give back 0 instead of 1.
  pause.Pause();
  pause.Resume();
  EXPECT_EQ(Time::Scale(), 1) << "the scale at the pause, not the one written meanwhile";
  app.Step();
  EXPECT_EQ(Time::Scale(), 1) << "running, it holds nothing";
}

TEST_F(EventRelays, APauseThatBeganAtNoneGivesBackTheFirstScaleWrittenOrNone) {
  auto& pause = Make<PauseTimeControl>("PauseTimeControl {}");
  // With the scale at 0 already, the pause finds nothing worth giving back, and a resume without
  // any write in between leaves it at 0.
  Time::SetScale(0);
  pause.Pause();
  pause.Resume();
  EXPECT_EQ(Time::Scale(), 0);

  pause.Pause();
  // The first scale written during such a pause is kept as the one to return. The later 2 is
  // overruled like the 0.7 but does not replace it.
  Time::SetScale(0.7);
  app.Step();
  Time::SetScale(2);
  app.Step();
  EXPECT_EQ(Time::Scale(), 0);
  // No resume is called, so giving the scale back has to happen as the component goes. Otherwise
  // game time would stand still for good.
  SceneObject::Destroy(root);
  app.Step();
  EXPECT_DOUBLE_EQ(Time::Scale(), 0.7) << "a destroyed pause gives back too";
}

TEST_F(EventRelays, ARandomEventCallsOneOfItsEntriesAndSkipsTheUnset) {
  auto& random = Make<RandomizedEvent>(R"(
    RandomizedEvent { events: [() => told.push("a"), null, () => told.push("b")] })");
  // With three entries each is expected about 100 times. The standard deviation is about 8, so a
  // bound of 60 lies nearly five deviations away and a fair draw will hardly ever miss it.
  constexpr int kDraws = 300;
  for (int draw = 0; draw < kDraws; ++draw) random.TriggerRandomEvent();
  const auto a = Told().count("a");
  const auto b = Told().count("b");
  EXPECT_GT(a, 60);
  EXPECT_GT(b, 60);
  // The null entry is drawn like the others and then does nothing, so a and b together come to
  // about 200 and not 300.
  EXPECT_LT(a + b, kDraws - 60) << "a third of the draws land on the unset entry";

  // The empty list and then a null in its place: neither draw may call anything. Told now reads
  // the new tree, so the earlier draws do not count.
  auto& empty = Make<RandomizedEvent>("RandomizedEvent {}");
  empty.TriggerRandomEvent();
  empty.events = QJSValue(QJSValue::NullValue);
  empty.TriggerRandomEvent();
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(EventRelays, ATypedTriggerTellsThePlainEventFirst) {
  auto& trigger = Make<TriggeredEvent>(R"(
    TriggeredEvent {
      onOnTriggered: told.push("triggered")
      onOnTriggeredInt: value => told.push("int " + value)
      onOnTriggeredString: value => told.push("string " + value)
      onOnTriggeredVector3: value => told.push("vector " + value.x + "," + value.y + "," + value.z)
    })");
  trigger.TriggerInt(3);
  trigger.TriggerString("ace");
  trigger.TriggerVector3({1, 2, 3});
  // No handler listens for the boolean signal, so only the plain event is recorded for this call.
  trigger.TriggerBool(true);
  EXPECT_EQ(Told(),
            (QStringList{"triggered", "int 3", "triggered", "string ace", "triggered", "vector 1,2,3", "triggered"}));
}

TEST_F(EventRelays, ADestroyTriggerTakesItsTargetsAndItselfSkippingTheGone) {
  auto& trigger = Make<DestroyTrigger>(R"(
    Item { id: first; objectName: "First" }
    Item { id: second; objectName: "Second" }
    Item { objectName: "Self"; DestroyTrigger { targets: [first, second] } })");
  // The trigger's list still names First, which is destroyed a frame before the trigger fires. The
  // second target and the trigger's own object must go regardless.
  SceneObject::Destroy(Named("First"));
  app.Step();
  trigger.TriggerDestruction();
  app.Step();
  EXPECT_EQ(Named("Second"), nullptr);
  EXPECT_EQ(Named("Self"), nullptr);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(EventRelays, AParticleTrampolineTellsOnlyWhatItsSwitchesAsk) {
  // The outer trampoline is bound to the coins with two of its events switched on. The last one
  // has no particle system, to provoke the error.
  Make<ParticleSystemEventTrampoline>(R"(
    ParticleSystem {
      id: coins; objectName: "Coins"; playOnStart: false; colliders: [wall]
      ParticleSystemEventTrampoline {
        ownParticleSystem: coins; stoppedEvent: true; particleCollisionEvent: true
        onOnParticleSystemStopped: told.push("stopped")
        onOnParticleCollision: other => told.push("hit " + other.objectName)
        onOnParticleTrigger: told.push("trigger")
      }
    }
    ParticleCollider { id: wall; objectName: "Wall"; x: 200; y: -50; width: 20; height: 100 }
    ParticleSystemEventTrampoline {})");
  // Nothing is reported while the tree is built. The missing system is noticed in the first frame,
  // which leaves time to assign it after creation.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("No ParticleSystem assigned to ParticleSystemEventTrampoline")));

  auto* coins = qobject_cast<ParticleSystem*>(Named("Coins"));
  // At 600 units a second the single particle meets the wall at x 200 after about 0.33 s, within
  // the half second given. Its end leaves the system empty, so the stop is told right after the
  // hit.
  const std::vector<Particle> flying{
      {.position = {0, 0}, .velocity = {600, 0}, .startLifetime = 10, .remainingLifetime = 10}};
  coins->SetParticles(flying);
  app.Advance(0.5);
  EXPECT_EQ(Told(), (QStringList{"hit Wall", "stopped"}));
}

class ASpawnTrigger : public EventRelays {
 protected:
  // Names each level of the tree, so a test can tell from the parent's name where the spawned
  // rectangle went. The thing to spawn is a Component, which creates no rectangle until it is
  // instantiated.
  SpawnTrigger& MakeSpawner(const QString& settings) {
    return Make<SpawnTrigger>(QString(R"(
      Item {
        objectName: "Parent"
        Item {
          objectName: "Holder"
          SpawnTrigger {
            %1
            thingToSpawn: Component { Rectangle { objectName: "Spawned"; width: 20; height: 20; color: "gold" } }
          }
        }
      })")
                                  .arg(settings));
  }
  /// Everywhere in the loaded scenes.
  static QList<QQuickItem*> Spawned() {
    // Searched by name through everything and not below root, since the spawned item may sit
    // outside the tree or survive it.
    QList<QQuickItem*> spawned = Find::Everything(Find::Inactive::Include);
    spawned.removeIf([](const QQuickItem* item) { return item->objectName() != "Spawned"; });
    return spawned;
  }
  static qsizetype SpawnedCount() { return Spawned().size(); }
};

TEST_F(ASpawnTrigger, SpawnsOnEnableUnderTheParentItIsSet) {
  struct Case {
    QString parentType;
    QString parent;
  };
  // NoParent leads to the item named "empty", which is not part of the tree from MakeSpawner. The
  // others name the holder itself, the item above it and the top of the built tree.
  for (const Case& c : {Case{"NoParent", "empty"}, Case{"ParentToThis", "Holder"}, Case{"ParentToOurParent", "Parent"},
                        Case{"ParentToRoot", "Root"}}) {
    // No trigger type is given, and the spawn has happened by the time the tree is returned.
    MakeSpawner("parentType: SpawnTrigger." + c.parentType);
    ASSERT_EQ(SpawnedCount(), 1);
    EXPECT_EQ(Spawned()[0]->parentItem()->objectName(), c.parent) << c.parentType.toStdString();
    SceneObject::Destroy(root);
    // Destroyed on its own because under NoParent it does not go with root. The lookup still finds
    // it in the other cases, since nothing has been stepped since root was destroyed.
    SceneObject::Destroy(Spawned()[0]);
    app.Step();
  }
}

TEST_F(ASpawnTrigger, ComplainsOfNothingToSpawnAndOfATriggerOfAnotherType) {
  auto& spawner = Make<SpawnTrigger>("SpawnTrigger { triggerType: SpawnTrigger.SpawnOnTrigger }");
  // The missing thing is reported as the spawner starts up, before anyone triggers it.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("No thing to spawn")));
  spawner.Trigger();
  // The type is changed on the live component, so the next call meets a spawner that no longer
  // accepts outside triggers.
  spawner.triggerType = SpawnTrigger::TriggerType::SpawnOnEnable;
  spawner.Trigger();
  EXPECT_THAT(
      app.ConsoleLines(Console::Level::Error),
      ElementsAre(HasText("No thing to spawn"), HasText("Trigger called, but trigger type is not SpawnOnTrigger")));
}

TEST_F(ASpawnTrigger, ASingleUseSpawnsOnce) {
  auto& spawner =
      MakeSpawner("triggerType: SpawnTrigger.SpawnOnTrigger; singleUse: true; parentType: SpawnTrigger.ParentToThis");
  spawner.Trigger();
  spawner.Trigger();
  EXPECT_EQ(SpawnedCount(), 1);
  // The switch is read at each trigger, so clearing it lets a spawner that was already used spawn
  // again.
  spawner.singleUse = false;
  spawner.Trigger();
  EXPECT_EQ(SpawnedCount(), 2);
}

TEST_F(ASpawnTrigger, SpawnedOnDestroyItGoesUnderTheNearestObjectThatStays) {
  // ParentToThis names the very object that is being destroyed. A rectangle placed there would go
  // down with it, so it moves up to the next object that stays.
  MakeSpawner("triggerType: SpawnTrigger.SpawnOnDestroy; singleUse: true; parentType: SpawnTrigger.ParentToThis");
  SceneObject::Destroy(Named("Parent/Holder"));
  app.Step();
  ASSERT_EQ(SpawnedCount(), 1);
  EXPECT_NE(Named("Parent/Spawned"), nullptr) << "the holder went, its parent stays";

  MakeSpawner("triggerType: SpawnTrigger.SpawnOnDestroy; parentType: SpawnTrigger.ParentToOurParent");
  // Here the wanted parent and everything above it in the tree go together, so the search for a
  // staying object has to climb out of the tree.
  QQuickItem* whole = root;
  SceneObject::Destroy(whole);
  app.Step(2);
  // One of the two is still the rectangle from the first tree, which was replaced as root but not
  // destroyed.
  EXPECT_EQ(SpawnedCount(), 2) << "parent and all went: the top of the scene takes it";
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(ASpawnTrigger, NothingIsSpawnedIntoASceneThatGoes) {
  MakeSpawner("triggerType: SpawnTrigger.SpawnOnDestroy; parentType: SpawnTrigger.ParentToRoot");
  app.DefineScene("other", "Item {}");
  // Loading another scene destroys the spawner along with its scene. The count covers all loaded
  // scenes, so zero also rules out a rectangle that landed in the new one.
  app.Await(Scenes::Load("other"));
  app.Step(2);
  EXPECT_EQ(SpawnedCount(), 0);
  // The spawner says why it held back, as a warning and not an error.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("SpawnTrigger: nothing is spawned into a scene that is going")));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
