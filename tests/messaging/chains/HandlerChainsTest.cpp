/*
 * Walks events through handler chains that are loaded from QML assets, and checks who is asked,
 * when the walk ends and what reaches the console. Probe handlers write to the global list
 * ChainProbes::asked, and those that answer "wait" park a source in ChainProbes::waits until a
 * test sets it. A test first defines the asset, then retrieves the chain, then hands it events.
 * The later fixture keeps walks open in this way to show that a second event queues behind the
 * first.
 */
#include "messaging/ChainProbes.h"
#include "messaging/chains/DeepLinkEventProcessorConfig.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"
#include "messaging/chains/ReferralEventProcessorConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

class HandlerChains : public Test {
 protected:
  // The probe types must be registered before an asset that imports Probes is loaded. The two
  // lists are global to the process, so entries of an earlier test would otherwise turn up in this
  // one's expectations.
  HandlerChains() {
    ProbeLinkHandler::Register();
    ProbeNotificationHandler::Register();
    ProbePageHandler::Register();
    ChainProbes::asked.clear();
    ChainProbes::waits.clear();
  }

  /// The link chain, with these handlers: "A take", "B pass" and so on.
  DeepLinkEventProcessorConfig* LinkChain(const QStringList& handlers) {
    // Each entry must be a name and an answer with one space between, since both parts are indexed
    // without a check. "A take" becomes ProbeLinkHandler { objectName: 'A'; answer: 'take' }, and
    // the order of the list is the order of the walk.
    QStringList list;
    for (const QString& handler : handlers) {
      const QStringList parts = handler.split(' ');
      list << QString("ProbeLinkHandler { objectName: '%1'; answer: '%2' }").arg(parts[0], parts[1]);
    }
    app.DefineResource(DeepLinkEventProcessorConfig::kResourceLocation,
                       "import Probes\nDeepLinkEventProcessorConfig { handlers: [" + list.join(", ") + "] }");
    return DeepLinkEventProcessorConfig::Retrieve();
  }

  bool Walk(DeepLinkEventProcessorConfig* chain, const QString& link, bool ignoreErrorReportFlag = false) {
    return app.Await(chain->Handle(DeepLinkInfo::Create(link), EventArgs::Empty(), ignoreErrorReportFlag));
  }

  QStringList Unhandled() const { return app.ConsoleLines(Console::Level::Error).filter("did not handle"); }

  Driver app;
};

TEST_F(HandlerChains, TheFirstHandlerThatTakesAnEventEndsTheWalk) {
  DeepLinkEventProcessorConfig* chain = LinkChain({"A pass", "B take", "C take"});
  EXPECT_TRUE(Walk(chain, "msgcenter://reload?x=1"));
  // C would take the event too; its absence here shows that the walk stopped at B.
  EXPECT_THAT(ChainProbes::asked, ElementsAre("A msgcenter://reload?x=1", "B msgcenter://reload?x=1"));
  EXPECT_THAT(Unhandled(), IsEmpty());
}

TEST_F(HandlerChains, AFailingHandlerEndsTheWalkWithItsFailureAndNoReport) {
  DeepLinkEventProcessorConfig* chain = LinkChain({"A fail", "B take"});
  // The task is kept so that the failure can be matched where it comes out, in Await. A failure is
  // not the same as an unhandled event: B is not asked and no "did not handle" line is written.
  const Task<bool> walk = chain->Handle(DeepLinkInfo::Create("msgcenter://reload"), EventArgs::Empty(), false);
  EXPECT_THAT([&] { app.Await(walk); }, Fails<InvalidOperationError>("A msgcenter://reload failed"));
  EXPECT_THAT(ChainProbes::asked, ElementsAre("A msgcenter://reload"));
  EXPECT_THAT(Unhandled(), IsEmpty());
}

TEST_F(HandlerChains, AnEventThatNobodyTakesIsReportedUnlessTheAssetOrTheCallerSaysNot) {
  struct Case {
    bool reports;
    bool ignoreFlag;
    bool isReported;
  };
  DeepLinkEventProcessorConfig* chain = LinkChain({"A pass"});
  // A report needs the asset's flag on and the caller's ignore flag off, so only the first case
  // writes a line. One chain serves all three cases, which is why the console is cleared and the
  // flag set again in each round.
  for (const Case test : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    app.ClearConsole();
    chain->SetReportUnhandledEvent(test.reports);
    EXPECT_FALSE(Walk(chain, "https://example.org/page?zorvo_code=K7Q2", test.ignoreFlag));
    EXPECT_THAT(Unhandled(), SizeIs(test.isReported ? 1 : 0)) << test.reports << test.ignoreFlag;
    // Each also passes on an empty list, so the count above is what proves that a line was
    // written. The value of the query parameter must be masked in it.
    EXPECT_THAT(Unhandled(), Each(HasText("DeepLinkEventProcessor: did not handle "
                                          "https://example.org/page?zorvo_code=<hidden>")));
    // This looks at lines of all levels, not just errors, so the code may not slip out through an
    // ordinary log line either.
    EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
  }
}

TEST_F(HandlerChains, AnAssetWithoutHandlersOrWithHandlersOfOtherEventsSaysSoWhenItLoads) {
  // ProbeLinkHandler is a DeepLinkEventHandler, which this chain does not accept. It is left out
  // on loading, and as it was the only one, the chain then also complains of having no handlers.
  app.DefineResource(NotificationEventProcessorConfig::kResourceLocation,
                     "import Probes\nNotificationEventProcessorConfig { handlers: [ProbeLinkHandler {}] }");
  NotificationEventProcessorConfig* chain = NotificationEventProcessorConfig::Retrieve();
  EXPECT_EQ(NotificationEventProcessorConfig::Retrieve(), chain);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("NotificationEventProcessorConfig: ProbeLinkHandler handles other events",
                          "NotificationEventProcessorConfig has no handlers"));
  const NotificationEventData push(LaunchData::Create(std::nullopt, "", {{"action", "openNotificationCenter"}}));
  // An empty chain still answers false and reports the event, instead of failing.
  EXPECT_FALSE(app.Await(chain->Handle(push, EventArgs::Empty(), false)));
  EXPECT_THAT(Unhandled(), ElementsAre(HasText("NotificationEventProcessorConfig: did not handle Notification: "
                                               "RemoteNotification; openNotificationCenter")));
}

TEST_F(HandlerChains, TheAppsOwnAssetsLoadWithTheHandlersThatExist) {
  ASSERT_NE(DeepLinkEventProcessorConfig::Retrieve(), nullptr);
  // No resource is defined in this test, so the app's own assets load. The sizes are exact: adding
  // a handler to an asset or removing one means changing the number here.
  EXPECT_THAT(DeepLinkEventProcessorConfig::Retrieve()->Handlers(), SizeIs(4));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
  ASSERT_NE(NotificationCenterEventProcessorConfig::Retrieve(), nullptr);
  EXPECT_THAT(NotificationCenterEventProcessorConfig::Retrieve()->Handlers(), SizeIs(11));
  ASSERT_NE(ReferralEventProcessorConfig::Retrieve(), nullptr);
  EXPECT_THAT(ReferralEventProcessorConfig::Retrieve()->Handlers(), SizeIs(1));
  ASSERT_NE(NotificationEventProcessorConfig::Retrieve(), nullptr);
  EXPECT_THAT(NotificationEventProcessorConfig::Retrieve()->Handlers(), SizeIs(5));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

// A chain whose single handler holds each event until the test sets the matching entry of
// ChainProbes::waits. The base constructor has registered the probes and emptied the lists by the
// time this one defines its asset.
class NotificationChain : public HandlerChains {
 protected:
  NotificationChain() {
    app.DefineResource(NotificationEventProcessorConfig::kResourceLocation,
                       "import Probes\nNotificationEventProcessorConfig { handlers: "
                       "[ProbeNotificationHandler { objectName: 'open'; answer: 'wait' }] }");
    chain = NotificationEventProcessorConfig::Retrieve();
  }

  // Hides the base's Walk and, unlike it, returns the task without awaiting it, so that two walks
  // can be under way together.
  Task<bool> Walk(const QString& action) const {
    return chain->Handle(NotificationEventData(LaunchData::Create(1, action)), EventArgs::Empty(), false);
  }

  NotificationEventProcessorConfig* chain;
};

TEST_F(NotificationChain, WalksOneEventAtATimeInTheOrderTheyCame) {
  const Task<bool> first = Walk("first");
  const Task<bool> second = Walk("second");
  // Several steps give the second walk the chance to reach the handler if nothing held it back.
  app.Step(3);
  EXPECT_THAT(ChainProbes::asked, ElementsAre("open first"));

  // An entry of waits exists only once the handler has been asked, so waits[1] may be touched only
  // after the second walk has got its turn.
  ChainProbes::waits[0].SetResult(true);
  app.Step();
  EXPECT_TRUE(first.Result());
  EXPECT_THAT(ChainProbes::asked, ElementsAre("open first", "open second"));
  ChainProbes::waits[1].SetResult(true);
  EXPECT_TRUE(app.Await(second));
}

TEST_F(NotificationChain, AWalkWhoseWaitDiesGivesItsPlaceUp) {
  const Task<bool> first = Walk("first");
  const Task<bool> second = Walk("second");
  app.Step();
  // As when the window that a handler waits for goes with its scene.
  ChainProbes::waits[0].SetError(std::make_exception_ptr(CancelledError()));
  // Had the cancelled walk kept its place, "open second" would not appear and the second walk
  // would wait for good.
  app.Step();
  EXPECT_TRUE(first.IsCancelled());
  EXPECT_THAT(ChainProbes::asked, ElementsAre("open first", "open second"));
  ChainProbes::waits[1].SetResult(false);
  EXPECT_FALSE(app.Await(second));
  // The semaphore belongs to the class and not to one chain, so a hold left over here would block
  // later walks as well.
  EXPECT_FALSE(NotificationEventProcessorConfig::HandleSemaphore.IsHeld());
}

}  // namespace
