/*
 * Covers event channels and their caching and logging kinds, a channel for requests with a single
 * responder, and commands. Listeners note the values they hear, so the order and content of their
 * notes show whom a channel called and when. Subscriptions and responders are tied to objects, and
 * several tests let such an object go to see that the channel lets go of it too.
 */
#include "engine/tasks/TaskSource.h"
#include "framework/channels/Command.h"
#include "framework/channels/LogChannels.h"
#include "framework/channels/RequestReplyChannel.h"
#include "framework/channels/T1EventChannelCached.h"
#include "framework/channels/T1T2EventChannel.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

struct Listener : QObject {
  std::vector<int> heard;

  void Hear(int value) { heard.push_back(value); }
  // The sign tells which of the two methods was called.
  void HearNegated(int value) { heard.push_back(-value); }
};

// Answers at once with twice the value, or with a task that no test completes, which is enough to
// see that the channel passes on that very task.
struct Doubler : IRequestResponder<int, int> {
  TaskSource<int> reply;

  Task<int> RequestAsync(int) override { return reply.GetTask(); }
  int Request(int value) override { return 2 * value; }
};

TEST(EventChannel, CallsTheLowestPriorityFirstUntilAListenerFails) {
  Driver app;
  T1T2EventChannel<int, int> channel;
  Listener listener;
  // Subscribed from the highest priority down, so the order of the calls cannot come from the
  // order of subscribing. No listener has priority 99, so the first round gives -5, 0, 10. In the
  // second, -5 notes 100 - 5 = 95, then 0 throws and 10 is not called any more.
  for (const int priority : {10, 0, -5}) {
    const auto note = [&listener, priority](int offset, int failingPriority) {
      if (priority == failingPriority) throw Error("broken");
      listener.Hear(offset + priority);
    };
    channel.Subscribe(&listener, note, priority);
  }
  channel.Publish(0, 99);
  EXPECT_THAT([&] { channel.Raise(100, 0); }, Fails<Error>("broken"));
  EXPECT_THAT(listener.heard, ElementsAre(-5, 0, 10, 95));
}

TEST(EventChannel, UnsubscribingRemovesOnlyTheSubscriptionOfTheHighestPriority) {
  Driver app;
  T1EventChannel<int> channel;
  Listener listener;
  channel.Subscribe(&listener, &Listener::Hear, -1);
  channel.Subscribe(&listener, &Listener::Hear, 1);
  channel.OnEventRaised().Subscribe(&listener, &Listener::HearNegated);
  // No subscription belongs to the channel itself, so all three remain.
  channel.Unsubscribe(&channel, &Listener::Hear);
  EXPECT_EQ(channel.ListenerCount(), 3);
  // Takes the one at priority 1. That 7 is heard before -7 shows that the one at -1 is still
  // there.
  channel.Unsubscribe(&listener, &Listener::Hear);
  channel.Raise(7);
  EXPECT_THAT(listener.heard, ElementsAre(7, -7));
}

TEST(EventChannel, ReportsThatNobodyIsLeftToListenOnlyWhenAskedTo) {
  Driver app;
  T1EventChannel<int> channel;
  channel.setObjectName("Coins");
  channel.Raise(1);
  channel.ErrorOnNoListeners = true;
  {
    // Its end at the closing brace also ends its subscription, so the raise after it finds nobody.
    Listener listener;
    channel.Subscribe(&listener, &Listener::Hear);
    channel.Raise(2);
  }
  EXPECT_THAT(app.ConsoleLines(), IsEmpty());
  channel.Raise(3);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre("Coins has no listeners"));
}

TEST(T1EventChannelCached, ReplaysWhatWasRaisedOnlyToAListenerThatAsks) {
  Driver app;
  T1EventChannelCached<int> channel;
  Listener early;
  Listener late;
  Listener plain;
  EXPECT_THAT([&] { channel.LastEvent(); }, Fails<InvalidOperationError>("No cached event available"));
  EXPECT_THAT([&] { channel.SubscribeCached(&early, std::function<void(int)>()); }, Fails<ArgumentNullError>("action"));

  // The channel must not read the caller's variable again: the listener at priority -1 runs first
  // and sets it to 0, yet the later ones have to hear 4. That listener also sees that an event is
  // not yet cached while it is being raised.
  int score = 4;
  const auto spoilTheArgument = [&] {
    EXPECT_FALSE(channel.HasCachedEvent());
    score = 0;
  };
  channel.Subscribe(&channel, spoilTheArgument, -1);
  channel.SubscribeCached(&early, &Listener::Hear);
  channel.Publish(score);
  channel.SubscribeCached(&late, &Listener::Hear);
  channel.Subscribe(&plain, &Listener::Hear);
  EXPECT_THAT(early.heard, ElementsAre(4));
  EXPECT_THAT(late.heard, ElementsAre(4));
  EXPECT_THAT(plain.heard, IsEmpty());
}

TEST(LogChannels, WriteAtTheirLevelInsteadOfCallingListeners) {
  Driver app;
  // The first channel asks for an error when it has no listeners, and has none. As "lost" is the
  // only error expected below, writing the line counts as being heard.
  const auto* item = app.Instantiate(R"(Item {
    LogChannelDebug { id: plain; errorOnNoListeners: true }
    LogChannelWarning {}
    LogChannelError { id: grave }
    Component.onCompleted: { plain.Log("dealt"); grave.Log("lost") }
  })");
  auto* warnings = item->findChild<LogChannelWarning*>();
  warnings->Subscribe(item, [] { ADD_FAILURE(); });
  warnings->Publish("slow");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log), ElementsAre("dealt"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), ElementsAre("slow"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre("lost"));
}

TEST(RequestReplyChannel, HasOneResponderUntilItUnbindsOrGoes) {
  RequestReplyChannel<int, int> channel;
  Doubler first;
  auto second = std::make_unique<Doubler>();
  channel.BindResponder(first);
  EXPECT_THAT([&] { channel.BindResponder(*second); }, Fails<InvalidOperationError>("Responder already bound"));
  EXPECT_THAT([&] { channel.UnbindResponder(*second); }, Fails<InvalidOperationError>("Responder mismatch"));
  // The refused calls above left the first responder bound.
  EXPECT_EQ(channel.Request(21), 42);
  EXPECT_TRUE(channel.RequestAsync(1) == first.reply.GetTask());

  channel.UnbindResponder(first);
  EXPECT_THAT([&] { channel.UnbindResponder(first); }, Fails<InvalidOperationError>("Responder not bound"));
  channel.BindResponder(*second);
  // A responder that dies unbinds itself, which leaves the channel free for the next one.
  second.reset();
  EXPECT_THAT([&] { channel.Request(1); }, Fails<InvalidOperationError>("Responder not bound"));
  EXPECT_NO_THROW(channel.BindResponder(first));
}

TEST(Command, NeedsAnActionAndLetsItsErrorThrough) {
  // Making and executing both happen inside the lambda, so the check does not say which of them
  // throws.
  EXPECT_THAT([] { Command(nullptr).Execute(); }, Fails<ArgumentNullError>("onExecute"));
  EXPECT_THAT([] { Command([] { throw Error("stuck"); }).Execute(); }, Fails<Error>("stuck"));
}

}  // namespace
