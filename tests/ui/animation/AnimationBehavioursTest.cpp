/*
 * Plays small QML scenes through the test driver and checks what happens as animator states and
 * timeline clips are entered and left. Each test builds its scene with `Make`, which sets the
 * `root` that the other helpers search from, so it has to come first. The test then moves playback
 * on with triggers, `Play` or stepped frames, and reads the effect from an object's active flag, a
 * script's `told` list, raised channels or a component's enabled flag. The numbers of frames count
 * on 60 frames to a second.
 */
#include <QJSValue>

#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/Timeline.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/animation/AnimatorEventChannel.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class AnimationBehaviours : public testing::Test {
 protected:
  AnimationBehaviours() { app.Start(Driver::kEmptyScene); }

  // Replaces `root` without destroying the object it held, so a test that builds several in turn
  // destroys each one itself.
  QQuickItem* Make(const QString& qml) { return root = app.Instantiate(qml); }
  QQuickItem* Named(const QString& path) const { return Find::AtPath(root, path); }
  template <class T>
  T* On(const QString& path) const {
    return Find::On<T>(Named(path));
  }
  // A QML `var` property holds its array as a script value, which has to be unwrapped before it
  // converts to a list of strings.
  QStringList Told() const { return root->property("told").value<QJSValue>().toVariant().toStringList(); }

  Driver app;
  QQuickItem* root = nullptr;
};

/// An object whose animator plays a half-second state, "Fade", which may loop, and then "Rest" on "Leave".
QString Fading(const QString& behaviour, bool loops) {
  // The numbers of the placeholders, not their places in the text, choose the arguments: `%1` is
  // the behaviour and `%2` the loop flag, though `%2` stands first. Both are filled in one pass,
  // so a percent sign within the behaviour's text would be left alone.
  return QString(R"(
    Item {
      Item {
        id: faded
        objectName: "Faded"
        Animator {
          AnimatorState {
            name: "Fade"
            loop: %2
            behaviours: [%1]
            NumberAnimation { target: faded; property: "opacity"; from: 1; to: 0; duration: 500 }
          }
          AnimatorState { name: "Rest" }
          AnimatorTransition { to: "Rest"; trigger: "Leave" }
        }
      }
    })")
      .arg(behaviour, loops ? "true" : "false");
}

// The state loops and nothing pulls the "Leave" trigger, so the object can only go because the
// clip has played through once, not because its state was left.
TEST_F(AnimationBehaviours, AnObjectGoesInTheFirstUpdateAfterItsStateHasPlayedThrough) {
  Make(Fading("DisableObjectAfterAnimationBehaviour {}", true));
  auto* animator = On<Animator>("Faded");
  int frames = 0;
  // The limit of 60 frames, twice the clip's length, ends the loop when the object never goes; the
  // checks below then fail instead of the test hanging.
  while (SceneObject::IsActiveSelf(Named("Faded")) && frames < 60) {
    EXPECT_LT(animator->NormalizedTime(), 1) << "still going at frame " << frames;
    app.Step();
    ++frames;
  }
  EXPECT_FALSE(SceneObject::IsActiveSelf(Named("Faded")));
  EXPECT_EQ(frames, 30) << "half a second of frames, the last of which ends the first loop";
}

// Frame 18 is 0.3 of the clip's 0.5 seconds, so the state is left at 0.6 of its length. The object
// is expected to stay active with `disableOnStateExit` off and on alike.
TEST_F(AnimationBehaviours, AStateLeftBeforeItsEndLeavesTheObjectActiveEitherWay) {
  struct Case {
    bool disableOnStateExit;
    /// Frames before it leaves.
    int frames;
    bool staysActive;
  };
  for (const Case& c : {Case{false, 18, true}, Case{true, 18, true}}) {
    Make(Fading(QString("DisableObjectAfterAnimationBehaviour { disableOnStateExit: %1 }")
                    .arg(c.disableOnStateExit ? "true" : "false"),
                c.frames < 30));
    app.Step(c.frames);
    On<Animator>("Faded")->SetTrigger("Leave");
    // Frames for the animator to take the trigger and for a wrongly disabled object to show
    // itself.
    app.Step(2);
    EXPECT_EQ(SceneObject::IsActiveSelf(Named("Faded")), c.staysActive) << c.disableOnStateExit << " " << c.frames;
    SceneObject::Destroy(root);
  }
}

// The events are listed out of order on purpose: "started" stands between the two finishing
// actions, and one finishing event has no action at all. Those of one type must still run in the
// order of the list, and the empty one must not stop "second" after it.
TEST_F(AnimationBehaviours, ActionsRunInTheirOrderWhenTheStateStartsAndFinishes) {
  Make(R"(
    Item {
      property var told: []
      Item {
        id: word
        objectName: "Word"
        Animator {
          AnimatorState {
            name: "Pop"
            behaviours: AnimatorStateChangedBehaviour {
              debug: true
              clipEvents: [
                ClipEvent {
                  eventType: ClipEvent.OnFinished
                  eventAction: SignalClipEventAction { onExecuted: (animator, state, layer) => told.push("first " + state) }
                },
                ClipEvent { eventAction: SignalClipEventAction { onExecuted: told.push("started") } },
                ClipEvent { eventType: ClipEvent.OnFinished },
                ClipEvent {
                  eventType: ClipEvent.OnFinished
                  eventAction: SignalClipEventAction { onExecuted: (animator, state, layer) => told.push("second " + layer) }
                }
              ]
            }
            PauseAnimation { duration: 100 }
          }
          AnimatorState { name: "Gone" }
          AnimatorTransition { to: "Gone"; afterClip: true }
        }
      }
    })");
  // No frame has been stepped yet: building the object already enters its first state and runs the
  // starting action. That event names no `eventType`, so starting is the default.
  EXPECT_EQ(Told(), QStringList{"started"});
  // The clip lasts 100 ms, or 6 frames, so 10 frames take it past its end and on to "Gone".
  app.Step(10);
  // The list stands in parentheses because the macro would otherwise split its arguments at the
  // commas within the braces.
  EXPECT_EQ(Told(), (QStringList{"started", "first Pop", "second 0"}));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log),
              testing::IsSupersetOf(
                  {HasText("Word issuing events for OnStarted"), HasText("Word issuing events for OnFinished")}));
}

// The animator rests in "Idle" first, so that the listeners can subscribe before "Pop" is entered.
// Were "Pop" the first state, its start would be over by the time `Make` returns.
TEST_F(AnimationBehaviours, ChannelsAreRaisedWithTheAnimatorAndThoseWithoutAreSkipped) {
  Make(R"(
    Item {
      AnimatorEventChannel { id: started; objectName: "Started" }
      AnimatorEventChannel { id: finished; objectName: "Finished" }
      Item {
        objectName: "Holder"
        Animator {
          AnimatorState { name: "Idle" }
          AnimatorState {
            name: "Pop"
            behaviours: AnimatorStateChangedBehaviourDeprecated {
              clipEvents: [
                ClipEvent { eventChannel: started },
                ClipEvent { eventType: ClipEvent.OnFinished },
                ClipEvent { eventType: ClipEvent.OnFinished; eventChannel: finished }
              ]
            }
          }
          AnimatorState { name: "Gone" }
          AnimatorTransition { to: "Gone"; trigger: "Go" }
        }
      }
    })");
  auto* animator = On<Animator>("Holder");
  QStringList heard;
  for (const char* name : {"Started", "Finished"}) {
    auto* channel = root->findChild<AnimatorEventChannel*>(name);
    ASSERT_TRUE(channel);
    channel->Subscribe(Owner::App(), [&heard, name, animator](Animator* raisedWith) {
      EXPECT_EQ(raisedWith, animator);
      heard << name;
    });
  }
  animator->Play("Pop");
  // "Pop" has no way out but this trigger, which the next frame acts on.
  animator->SetTrigger("Go");
  app.Step();
  EXPECT_THAT(heard, ElementsAre("Started", "Finished"));
}

TEST_F(AnimationBehaviours, AChannelThatMovesAnotherAnimatorOnLosesNoneOfItsEvents) {
  // The first channel's listener starts a state whose behaviour raises channels too, inside the first one's call.
  Make(R"(
    Item {
      AnimatorEventChannel { id: one; objectName: "One" }
      AnimatorEventChannel { id: two; objectName: "Two" }
      AnimatorEventChannel { id: inner; objectName: "Inner" }
      Item {
        objectName: "Outer Holder"
        Animator {
          AnimatorState { name: "Idle" }
          AnimatorState {
            name: "Pop"
            behaviours: AnimatorStateChangedBehaviourDeprecated {
              clipEvents: [ClipEvent { eventChannel: one }, ClipEvent { eventChannel: two }]
            }
          }
        }
      }
      Item {
        objectName: "Inner Holder"
        Animator {
          AnimatorState { name: "Idle" }
          AnimatorState {
            name: "Pop"
            behaviours: AnimatorStateChangedBehaviourDeprecated {
              clipEvents: [ClipEvent { eventChannel: inner }, ClipEvent { eventChannel: inner }]
            }
          }
        }
      }
    })");
  QStringList heard;
  auto* innerAnimator = On<Animator>("Inner Holder");
  for (const char* name : {"One", "Two", "Inner"}) {
    root->findChild<AnimatorEventChannel*>(name)->Subscribe(Owner::App(), [&heard, name, innerAnimator](Animator*) {
      heard << name;
      if (QString(name) == "One") innerAnimator->Play("Pop");
    });
  }
  On<Animator>("Outer Holder")->Play("Pop");
  // `Play` raises the channels within its own call, with no frame between. The listener of "One"
  // therefore runs both "Inner" events to their end before the outer state goes on to "Two".
  EXPECT_THAT(heard, ElementsAre("One", "Inner", "Inner", "Two"));
  heard.clear();
  // Going back to "Idle" lets the outer "Pop" be entered anew. The inner animator is still in its
  // "Pop", and playing that again must raise its events again.
  On<Animator>("Outer Holder")->Play("Idle");
  On<Animator>("Outer Holder")->Play("Pop");
  EXPECT_THAT(heard, ElementsAre("One", "Inner", "Inner", "Two"))
      << "the shared list is used again, and holds nothing old";
}

// The clip covers 0.5 to 1.5 seconds. The checks fall at 0.25, before it, at 0.75, inside it, and
// after the pause at about 1.77, beyond its end.
TEST_F(AnimationBehaviours, AClipSwitchesAComponentOnAsItIsEnteredAndOffAsItIsLeft) {
  Make(R"(
    Item {
      Item {
        objectName: "Target"
        ComponentEvents { id: target; enabled: false }
      }
      Item {
        objectName: "Sequence"
        Timeline {
          TimelineTrack {
            ToggleComponentPlayableAsset { start: 0.5; duration: 1; component: target; enabledOnStart: true }
          }
          TimelineTrack { ToggleComponentPlayableAsset { start: 0; duration: 3 } }
        }
      }
    })");
  auto* target = Find::On<Component>(Named("Target"));
  auto* timeline = On<Timeline>("Sequence");
  timeline->Play();
  app.Advance(0.25);
  EXPECT_FALSE(target->IsEnabled());
  app.Advance(0.5);
  EXPECT_TRUE(target->IsEnabled());
  timeline->Pause();
  EXPECT_FALSE(target->IsEnabled()) << "a pause leaves the clip";
  timeline->Play();
  // Playing on from 0.75 is still inside the clip, so one frame is enough to enter it again.
  app.Step();
  EXPECT_TRUE(target->IsEnabled());
  app.Advance(1);
  EXPECT_FALSE(target->IsEnabled());
  EXPECT_TRUE(app.TakeUncaught().isEmpty()) << "a clip without a component does nothing";
}

}  // namespace
