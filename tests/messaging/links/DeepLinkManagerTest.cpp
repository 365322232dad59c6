#include "engine/scene/SceneObject.h"
#include "messaging/ChainProbes.h"
#include "messaging/MessagingFakes.h"
#include "messaging/links/DeepLinkManager.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// A router over a link chain whose one handler waits to be let go.
class LinkRouter : public Test {
 protected:
  LinkRouter() {
    ProbeLinkHandler::Register();
    ChainProbes::asked.clear();
    ChainProbes::waits.clear();
    app.DefineResource(DeepLinkEventProcessorConfig::kResourceLocation,
                       "import Probes\nDeepLinkEventProcessorConfig { handlers: "
                       "[ProbeLinkHandler { objectName: 'wait'; answer: 'wait' }] }");
  }

  Task<bool> Send(const QString& link) const { return DeepLinkManager::Instance()->ProcessExternalDeepLinkAsync(link); }

  Driver app;
  FakeAppLinks links{"app://launched?zorvo_code=K7Q2"};
};

TEST_F(LinkRouter, TakesTheLaunchLinkOnceAndThenEachLinkTheSystemHandsOver) {
  DeepLinkManager::EnsureCreated();
  app.Step();
  EXPECT_THAT(ChainProbes::asked, ElementsAre("wait app://launched?zorvo_code=<hidden>"));
  ChainProbes::waits[0].SetResult(true);
  app.Step();

  links.LinkActivated.Raise("app://later");
  app.Step();
  EXPECT_THAT(ChainProbes::asked, ElementsAre(HasText("launched"), "wait app://later"));
  ChainProbes::waits[1].SetResult(false);
  app.Step();
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("DeepLinkManager: received deep link 'app://later' but it was not handled")));
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
}

TEST_F(LinkRouter, RefusesTheLinkThatArrivedLastUntilItsProcessingEnds) {
  DeepLinkManager::EnsureCreated();
  const Task<bool> first = Send("app://one");
  const Task<bool> again = Send("app://one");
  EXPECT_FALSE(app.Await(again));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("loop detected - already processing 'app://one'")));

  // Once another link came in between, the first may queue again; each is answered for itself.
  const Task<bool> second = Send("app://two");
  const Task<bool> third = Send("app://one");
  app.Step(2);
  EXPECT_FALSE(second.IsFinished());
  // The launch link's handler still holds the slot.
  ASSERT_THAT(ChainProbes::waits, SizeIs(1));
  ChainProbes::waits[0].SetResult(true);
  app.Step();
  ASSERT_THAT(ChainProbes::waits, SizeIs(2));
  ChainProbes::waits[1].SetResult(true);
  app.Step();
  ChainProbes::waits[2].SetResult(false);
  app.Step();
  ChainProbes::waits[3].SetResult(true);
  app.Step();
  EXPECT_THAT(ChainProbes::asked,
              ElementsAre(HasText("launched"), "wait app://one", "wait app://two", "wait app://one"));
  EXPECT_TRUE(first.Result());
  EXPECT_FALSE(second.Result());
  EXPECT_TRUE(third.Result());
  EXPECT_FALSE(DeepLinkManager::HandleQueueSemaphore.IsHeld());
}

TEST_F(LinkRouter, LinksInFlightWhenTheRouterGoesAreAnsweredAndFreeTheQueue) {
  DeepLinkManager::EnsureCreated();
  const Task<bool> waiting = Send("app://waiting");
  SceneObject::Destroy(DeepLinkManager::Instance()->Item());
  app.Step();
  EXPECT_FALSE(app.Await(waiting));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning).filter("deep link processing was cancelled"), SizeIs(2));
  EXPECT_FALSE(DeepLinkManager::HandleQueueSemaphore.IsHeld());
}

TEST_F(LinkRouter, AnswersFalseForWhatItCannotParseOrWhatFails) {
  app.DefineResource(DeepLinkEventProcessorConfig::kResourceLocation,
                     "import Probes\nDeepLinkEventProcessorConfig { handlers: "
                     "[ProbeLinkHandler { objectName: 'fail'; answer: 'fail' }] }");
  const FakeAppLinks noLaunch;
  for (const QString link : {"app://broken", "no link", ""}) EXPECT_FALSE(app.Await(Send(link)));
  const QStringList errors = app.ConsoleLines(Console::Level::Error);
  EXPECT_THAT(errors, Contains(AllOf(HasText("ProcessExternalDeepLinkAsync"), HasText("fail app://broken failed"))));
  EXPECT_THAT(errors, Contains(HasText("failed to create DeepLinkInfo, format invalid: 'no link'")));
  EXPECT_THAT(errors, Contains(HasText("loop detected - already processing ''")));
}

TEST(DeepLinkManager, CommandsStartAnInstalledAppOnce) {
  const Driver app;
  class OneApp final : public PackageManager {
   public:
    OneApp() { Install(this); }
    ~OneApp() override { Install(nullptr); }
    Q_DISABLE_COPY_MOVE(OneApp)
    int starts = 0;
    std::unique_ptr<LaunchIntent> GetLaunchIntentForPackage(const QString& name) override {
      struct Intent final : LaunchIntent {
        explicit Intent(int& starts) : starts(starts) {}
        void Start() override { ++starts; }
        int& starts;
      };
      if (name == "com.example.broken") throw Error("the package manager is not answering");
      return name == "com.example.there" ? std::make_unique<Intent>(starts) : nullptr;
    }
    void StartViewActivity(const QString&, const QString&) override {}
  } packages;

  EXPECT_FALSE(DeepLinkManager::CreateAppLaunchCommand("com.example.absent"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty()) << "an app that is not there is no error";
  EXPECT_FALSE(DeepLinkManager::CreateAppLaunchCommand("com.example.broken"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre("launch intent for 'com.example.broken' was null"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log),
              IsSupersetOf({"error creating launch command for com.example.absent: "
                            "cannot launch 'com.example.absent' because it is not installed",
                            "error creating launch command for com.example.broken: "
                            "cannot launch 'com.example.broken' because it is not installed"}));

  auto command = DeepLinkManager::CreateAppLaunchCommand("com.example.there");
  if (!command) FAIL() << "an installed app can be launched";
  command->Execute();
  EXPECT_EQ(packages.starts, 1);
  EXPECT_THAT([&] { command->Execute(); }, Fails<InvalidOperationError>("command was already disposed"));
  EXPECT_EQ(packages.starts, 1);
}

/// The app's own link chain.
TEST(LinkChain, OpensOtherAppsLinksAndKeepsItsOwnAndTheLabsInside) {
  Driver app;
  const FakeAppLinks links;
  const FakeUrlOpener opener;
  const auto send = [](const QString& link) { return DeepLinkManager::Instance()->ProcessExternalDeepLinkAsync(link); };
  for (const QString link : {"https://example.org/news", "msgcenter://playSound", "labloop://run", "intent://x"}) {
    EXPECT_TRUE(app.Await(send(link))) << link.toStdString();
  }
  EXPECT_THAT(opener.opened, ElementsAre(QUrl("https://example.org/news")));
  EXPECT_THAT(app.ConsoleLines(), IsSupersetOf({"OpenNonSelfLinksHandler: opening link https://example.org/news",
                                                "link 'labloop://run' ignored because a test scenario is active"}));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              IsSupersetOf({HasText("will not open self-targeting link: 'msgcenter://playsound'"),
                            HasText("will not open 'intent://x'")}));
}

TEST(LinkChain, SwallowsEveryLinkDuringAGameLoop) {
  Driver app;
  const FakeTestLab lab(3);
  const FakeAppLinks links;
  const FakeUrlOpener opener;
  EXPECT_TRUE(app.Await(DeepLinkManager::Instance()->ProcessExternalDeepLinkAsync("https://example.org/")));
  EXPECT_THAT(opener.opened, IsEmpty());
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("link 'https://example.org/' ignored because a test scenario is active")));
}

}  // namespace
