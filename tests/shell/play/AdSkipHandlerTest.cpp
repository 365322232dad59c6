/*
 * Ends an ad early through the fake mediator, then checks the listed button and the reloaded game
 * scene. The null in the list of buttons must be passed over.
 */
#include "engine/input/AbstractButton.h"
#include "engine/scene/Scenes.h"
#include "shell/play/PlayHandler.h"
#include "support/Driver.h"
#include "support/FakeAdMediator.h"

namespace {

TEST(AdSkipHandler, AnAdClosedEarlyMakesTheButtonsUsableAndMayStartTheGameSceneOver) {
  Driver app;
  app.DefineScene("game", R"(
    Item {
      PlatformGameManager {}
      PlayHandler { objectName: "Gate" }
      AdSkipHandler { buttonsToEnable: [again, null]; reloadGameScene: true }
      PillButton { id: again; objectName: "Again"; interactable: false }
    })");
  app.Start("game");
  FakeAdMediator& mediator = FakeAdMediator::Register();
  // The new scene bears the same name as the old, so only this pointer turning null shows that the
  // first one was really destroyed.
  const QPointer firstScene = Scenes::Named("game");
  const QPointer again = qobject_cast<AbstractButton*>(Find::Named("Again"));

  PlayHandler::Instance()->ShowAd();
  mediator.Dismiss();
  EXPECT_TRUE(again->IsInteractable());
  ASSERT_TRUE(app.WaitUntil([&] { return !firstScene && Scenes::IsLoaded("game"); }));
  EXPECT_EQ(Scenes::All().size(), 1);
  EXPECT_FALSE(qobject_cast<AbstractButton*>(Find::Named("Again"))->IsInteractable()) << "a new scene, as it was made";
}

}  // namespace
