#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "framework/lifetime/GameSdk.h"
#include "framework/lifetime/RootSingleton.h"
#include "framework/lifetime/SingleInstance.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

struct IBank {
  virtual ~IBank() = default;
};
struct Wallet : Singleton<Wallet>, IBank {};
struct Vault : Component, IBank {};

QStringList Errors(const Driver& app) {
  return app.ConsoleLines(Console::Level::Error);
}

QStringList NamesUnderRoot() {
  QStringList names;
  for (const QQuickItem* child : SceneObject::ChildrenOf(RootSingleton::Instance()->Item()))
    names << child->objectName();
  // The app links its redirect to the root, so it is there in every test.
  names.removeOne("AppRedirect (Singleton)");
  return names;
}

TEST(Singleton, IsMadeOnFirstUseUnderTheRootAndOutlivesScenes) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  Wallet::EnsureCreatedIfNotBootedNormally();
  EXPECT_FALSE(Wallet::IsCreated());

  const QPointer wallet = Wallet::Instance();
  app.Await(Scenes::Load(Driver::kEmptyScene));
  EXPECT_EQ(Wallet::Instance(), wallet);
  EXPECT_EQ(Find::AtPath(Scenes::Persistent(), "RootSingleton/Wallet (Singleton)"), wallet->Item());
  EXPECT_EQ(wallet->ResolveService<IBank>(), wallet.data());

  app.Quit();
  EXPECT_THAT(Errors(app), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(), Contains("[Singleton] Singleton Wallet (Singleton).OnDestroy() (shut down)"));
  EXPECT_THAT(Wallet::Instance, Fails<CancelledError>("'Wallet' cannot be created because not playing"));
  EXPECT_THAT(Wallet::EnsureCreated, Fails<InvalidOperationError>("cannot create instance in edit mode"));
}

TEST(Singleton, OneInASceneClaimsTheSlotAndADuplicateTakesItsObjectWithIt) {
  Driver app;
  app.DefineScene("sdk", R"(Item {
    Item { objectName: "root"; RootSingleton {} }
    Item {
      objectName: "sdk"; x: 30; y: 40
      GameSdk { camera: eye; exceptions: [stray]; moveToOrigin: true }
      Item { id: eye; objectName: "eye"; EventSystem {} }
      Item { id: stray; objectName: "stray"; x: 5; EventSystem {} }
    }
  })");
  app.Start("sdk");
  const QPointer sdk = GameSdk::Instance();
  EXPECT_EQ(Find::AtPath(Scenes::Persistent(), "root (Persistent)/sdk"), sdk->Item());
  EXPECT_EQ(SceneObject::WorldPosition(sdk->Item()), QPointF(0, 0));
  EXPECT_EQ(SceneObject::WorldPosition(Find::Named("stray")), QPointF(35, 40));
  EXPECT_TRUE(sdk->IsOwner(*Find::On<EventSystem>(Find::Named("eye"))));
  EXPECT_FALSE(sdk->IsOwner(*Find::On<EventSystem>(Find::Named("stray"))));

  app.Await(Scenes::Load("sdk"));
  EXPECT_EQ(GameSdk::Instance(), sdk);
  EXPECT_THAT(Find::AllOfType<GameSdk>(), ElementsAre(sdk));
  EXPECT_EQ(sdk->Camera(), Find::Named("eye"));
  EXPECT_THAT(app.ConsoleLines(), IsSupersetOf({"destroying duplicate root singleton ...",
                                                "[Singleton] Singleton sdk.OnDestroy() (duplicate)"}));
  EXPECT_THAT(Errors(app), IsEmpty());
}

TEST(Singleton, OneAskedForBeforeItsOwnHookIsFoundAndKept) {
  struct Asker : Component {
    void OnCreate() override { seen = Wallet::Instance(); }
    Wallet* seen = nullptr;
  };
  Driver app;
  auto* asker = new Asker;
  asker->setParent(SceneObject::Create("asker"));
  const QPointer wallet = new Wallet;
  wallet->setParent(SceneObject::Create("wallet"));
  Lifecycle::Awaken(Scenes::Active());
  app.Step();

  ASSERT_TRUE(wallet);
  EXPECT_EQ(asker->seen, wallet);
  EXPECT_THAT(NamesUnderRoot(), ElementsAre("wallet"));
  EXPECT_TRUE(RootSingleton::HasService<Wallet>());
}

TEST(Singleton, OnceDestroyedIsRefusedForGoodThoughItCanStillBeEnsured) {
  Driver app;
  app.DefineScene("sdk", R"(Item { objectName: "sdk"; GameSdk { moveToRoot: false } })");
  app.Start("sdk");
  app.Await(Scenes::Load(Driver::kEmptyScene));
  EXPECT_THAT(Errors(app), ElementsAre(HasText("Singleton sdk was destroyed while playing")));
  EXPECT_FALSE(GameSdk::IsCreated());
  EXPECT_FALSE(RootSingleton::HasService<GameSdk>());

  GameSdk::EnsureCreated();
  EXPECT_TRUE(GameSdk::IsCreated());
  EXPECT_THAT(GameSdk::Instance, Fails<CancelledError>("'GameSdk' cannot be created because shutting down."));
}

TEST(Singleton, QuittingClosesTheSlotsAndTheRegistryWhileTheInstancesStillLive) {
  Driver app;
  Wallet::EnsureCreated();
  MockFunction<void()> quitting;
  EXPECT_CALL(quitting, Call).WillOnce([] {
    EXPECT_TRUE(Wallet::IsCreated());
    EXPECT_THAT(Wallet::Instance, Fails<CancelledError>("shutting down"));
    EXPECT_FALSE(RootSingleton::HasService<IBank>());
  });
  Application::Quitting.Subscribe(Owner::App(), quitting.AsStdFunction());
  app.Quit();
}

TEST(Singleton, MayOptOutOfTheRegistryOfCreationOnDemandAndOfTheDestroyError) {
  struct Shy : Singleton<Shy> {
    bool RegisterAsService() const override { return false; }
    bool AllowCreationOnDemand() const override { return false; }
    bool errorIfDestroyedWhilePlaying() const override { return false; }
  };
  Driver app;
  QQuickItem* item = Shy::Instance()->Item();
  EXPECT_FALSE(RootSingleton::HasService<Shy>());
  SceneObject::Destroy(item);
  app.Step();
  EXPECT_THAT(Errors(app), ElementsAre(HasText("Shy was created on demand")));
}

struct Redirect : Singleton<Redirect> {};
struct Ledger : Singleton<Ledger> {};
struct Audit : Singleton<Audit> {};
struct Purse : Singleton<Purse> {};

TEST(Singleton, LinksAreFollowedDepthFirstAndMayFormACircle) {
  Driver app;
  RootSingleton::Link<Redirect, RootSingleton>();
  RootSingleton::Link<Ledger, Wallet>();
  RootSingleton::Link<Purse, Wallet>();
  RootSingleton::Link<Audit, Ledger>();
  RootSingleton::Link<Wallet, Audit>();
  FrameworkHooks::Get().startedInBootScene = [] { return false; };
  Wallet::EnsureCreatedIfNotBootedNormally();
  EXPECT_THAT(NamesUnderRoot(), ElementsAre("Redirect (Singleton)", "Wallet (Singleton)", "Ledger (Singleton)",
                                            "Audit (Singleton)", "Purse (Singleton)"));
}

struct Terms;
struct TermsFactory : FromResourcesFolderFactory<Terms> {
  QString ResourcePath() const override { return "Terms"; }
};
struct Terms : Singleton<Terms, TermsFactory> {};

TEST(Singleton, FromATemplateIsNullUntilTheTemplateHoldsOne) {
  Driver app;
  EXPECT_EQ(Terms::Instance(), nullptr);
  app.DefineResource("Terms", R"(Item { objectName: "empty" })");
  EXPECT_EQ(Terms::Instance(), nullptr);
  app.Step();
  EXPECT_FALSE(Find::Named("empty"));
  EXPECT_THAT(Errors(app),
              AllOf(SizeIs(2), Each("[Singleton] Failed to load singleton of type Terms from resources at Terms")));

  qmlRegisterType<Terms>("Fixtures", 1, 0, "Terms");
  app.DefineResource("Terms", "import Fixtures\nItem { anchors.fill: parent; Terms {} }");
  ASSERT_NE(Terms::Instance(), nullptr);
  EXPECT_THAT(NamesUnderRoot(), ElementsAre("Terms (Singleton) (Resource)"));
  EXPECT_EQ(Terms::Instance()->Item()->size(), Scenes::Persistent()->size());
}

TEST(ServiceRegistry, FindsLiveComponentsByInterfaceInTheOrderOfTheirKeys) {
  Driver app;
  auto* vault = SceneObject::AddComponent<Vault>(SceneObject::Create("vault"));
  auto* doomed = SceneObject::AddComponent<Vault>(SceneObject::Create("doomed"));
  RootSingleton::RegisterService(vault);
  RootSingleton::RegisterService(doomed);
  Wallet* wallet = Wallet::Instance();
  RootSingleton::RegisterService(vault);
  SceneObject::Destroy(doomed);
  app.Step();

  EXPECT_THAT(RootSingleton::LocateServices<IBank>(), ElementsAre(vault, vault, wallet));
  EXPECT_EQ(RootSingleton::LocateService<IBank>(), vault);
  EXPECT_THAT(Errors(app), ElementsAre("multiple services satisfy the same constraint 'T'"));

  app.ClearConsole();
  RootSingleton::UnregisterService(vault);
  EXPECT_EQ(RootSingleton::LocateService<IBank>(), wallet);
  RootSingleton::UnregisterService(vault);
  EXPECT_THAT(Errors(app), ElementsAre("tried to unregister Vault, but it wasn't found in registered services"));
}

struct Board : SingleInstance<Board> {};

TEST(SingleInstance, IsTheLatestOneFallsBackToASearchAndGoesWithItsScene) {
  Driver app;
  EXPECT_EQ(Board::Instance(), nullptr);
  auto* first = SceneObject::AddComponent<Board>(SceneObject::Create("first"));
  Board::CreateInstance();
  EXPECT_EQ(Board::Instance()->Name(), "Board (Singleton)");

  SceneObject::Destroy(Board::Instance());
  app.Step();
  EXPECT_FALSE(Board::IsCreated());
  EXPECT_EQ(Board::Instance(), first);
  EXPECT_TRUE(Board::IsCreated());

  app.Start(Driver::kEmptyScene);
  EXPECT_EQ(Board::Instance(), nullptr);
}

TEST(EventSystemLimiter, KeepsOnlyTheOldestSystemOn) {
  Driver app;
  for (const QString name : {"a", "b"}) {
    app.DefineScene(name, Format("Item {{ objectName: '{0} input'; EventSystem {{}} EventSystemLimiter {{}} }}", name));
  }
  const auto isOn = [](const QString& name) { return Find::On<EventSystem>(Find::Named(name))->IsEnabled(); };
  app.Start("a");
  app.Await(Scenes::Load("b", Scenes::Mode::Additive));
  EXPECT_TRUE(isOn("a input"));
  EXPECT_FALSE(isOn("b input"));
  app.Await(Scenes::Unload("a"));
  EXPECT_TRUE(isOn("b input"));

  QQuickItem* bare = app.Instantiate("Item { EventSystemLimiter {} }");
  app.Step();
  EXPECT_FALSE(Find::On<Component>(bare));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), ElementsAre("EventSystemLimiter has no attached EventSystem"));
}

}  // namespace
