/*
 * Checks battle mode from its small parts up to a whole battle: the name cut from an e-mail
 * address, the reading of a battle's configuration, and then the flow itself in a scene set over
 * the real dashboard. A test first queues the server's answer or failure, then StartBattle builds
 * the scene, whose manager asks for an opponent in a later frame. The manager drives a recording
 * game and fills the two dialogs, so the outcome is read from the list of calls, the labels, the
 * visible items, the console and the requests sent.
 */
#include <gmock/gmock.h>

#include "engagement/battle/BattleModeManager.h"
#include "engagement/battle/BattleUtil.h"
#include "engine/scene/Find.h"
#include "platform/BackendError.h"
#include "shell/dashboard/DashboardApp.h"

using namespace testing;

namespace {

// The cut falls after fifteen characters as a reader counts them, not after fifteen UTF-16 units.
// Fourteen letters and the thumb are fifteen characters but eighteen units, and fourteen letters
// and the accented e are sixteen units, so a cut by units would split either one. An address
// without an at sign, or with nothing before it, gives "You".
TEST(BattleUtil, ShowsTheNameBeforeTheAtSignCutToWholeCharacters) {
  // The thumb with its skin tone is one character of two code points and four code units.
  const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
  const QString accented = QString("e") + QChar(0x0301);
  const std::pair<QString, QString> cases[] = {
      {"abcdefghijklmnopqrst@mail.example", "abcdefghijklmno"},
      {"a@mail.example", "a"},
      {"@mail.example", "You"},
      {"no.at.sign", "You"},
      {"", "You"},
      {"fourteen_chars" + thumb + "tail@mail.example", "fourteen_chars" + thumb},
      {"abcdefghijklmn" + accented + "z@mail.example", "abcdefghijklmn" + accented},
  };
  for (const auto& [email, name] : cases) {
    EXPECT_EQ(BattleUtil::DisplayNameOf(email), name) << email.toStdString();
  }
}

TEST(BattleConfig, ReadsItsFieldsLenientlyAndRefusesAnswersThatAreNoMap) {
  // The level comes as text and the seed as a floating-point number, yet both print as plain whole
  // numbers.
  const auto config = BattleConfig::From(
      CallableResult{{{"battleId", "b-7"}, {"opponentName", "Mira"}, {"level", "12"}, {"seed", 99.0}}});
  EXPECT_EQ(config->ToString(), "BattleId: b-7, OpponentName: Mira, Level: 12, Seed: 99");
  // An empty map is still a map: it gives a configuration whose battle id is unset, not an
  // exception.
  EXPECT_EQ(BattleConfig::From(CallableResult{Json::object()})->BattleId(), std::nullopt);
  // The three refusals are kept apart by type: no result at all, a result without data, and data
  // that is not a map.
  EXPECT_THAT([] { BattleConfig::From(std::nullopt); }, Throws<ArgumentNullError>());
  EXPECT_THAT([] { BattleConfig::From(CallableResult{}); }, Throws<ArgumentError>());
  EXPECT_THAT([] { BattleConfig::From(CallableResult{"a battle"}); }, Throws<InvalidCastError>());
}

/// A game that plays a battle's level in no time, and notes what battle mode asked of it.
class RecordingGameController final : public GameController {
 public:
  // Holds the calls in the order they came, with the level added to LoadLevel's entry, so that a
  // test can check the sequence as well as the presence of a call.
  QStringList calls;
  // The parts add up to the total: 420 + 100 + 90 + 0 = 610. One bonus is shown and the other is
  // not, so a single result covers both a visible and a hidden row.
  BattleResult::PlayerParameters result{.BaseScore = 420,
                                        .TotalScore = 610,
                                        .LevelCompletionBonus = 100,
                                        .CompletedLevel = true,
                                        .TimeBonusScore = 90,
                                        .ShowTimeBonus = true,
                                        .MoveBonusScore = 0,
                                        .ShowMoveBonus = false};

  void Initialize() override { calls << "Initialize"; }
  void LoadLevel(int battleLevel) override { calls << "LoadLevel " + QString::number(battleLevel); }
  void StartGame() override { calls << "StartGame"; }
  void ToDashboard() override { calls << "ToDashboard"; }
  BattleResult::PlayerParameters GetPlayerResult() override {
    calls << "GetPlayerResult";
    return result;
  }
};

/// The two dialogs as plainly as a battle scene would hold them.
constexpr auto kBattleScene = R"(
Item {
    anchors.fill: parent

    BattleModeManager { id: manager; preBattleDialogController: pre; postBattleDialogController: post }

    Column {
        id: preRoot
        objectName: "Pre Battle"
        visible: false
        PreBattleDialogController {
            id: pre
            battleManager: manager; dialogRoot: preRoot; playerName: prePlayer; opponentName: preOpponent
            playButton: play
        }
        Label { id: prePlayer; objectName: "Pre Player" }
        Label { id: preOpponent; objectName: "Pre Opponent" }
        PillButton { id: play; objectName: "Battle Play"; text: "Play"; onClicked: pre.OnPlayButtonPressed() }
    }
    Column {
        id: postRoot
        objectName: "Post Battle"
        visible: false
        PostBattleDialogController {
            id: post
            dialogRoot: postRoot; opponentSpinner: opponentSpinner; playButtonContainerSpinner: playSpinner
            playButtonContainer: playContainer; playerWins: playerWins; opponentWins: opponentWins
            playerName: postPlayer; playerScore: score; playerTotalScore: total; levelCompletionBonus: completion
            timeBonus: timeBonus; timeBonusContainer: timeRow; moveBonus: moveBonus; moveBonusContainer: moveRow
            levelComplete: complete; levelIncomplete: incomplete; opponentPanel: opponentPanel
            opponentName: postOpponent; opponentScore: opponentScore
        }
        Label { id: postPlayer; objectName: "Post Player" }
        Label { id: score; objectName: "Post Score" }
        Label { id: total; objectName: "Post Total" }
        Label { id: completion; objectName: "Post Completion Bonus" }
        Row { id: timeRow; objectName: "Post Time Row"; Label { id: timeBonus; objectName: "Post Time Bonus" } }
        Row { id: moveRow; objectName: "Post Move Row"; Label { id: moveBonus } }
        Label { id: complete; objectName: "Post Complete"; text: "Complete" }
        Label { id: incomplete; objectName: "Post Incomplete"; text: "Incomplete" }
        Item { id: opponentSpinner; objectName: "Post Opponent Spinner"; width: 10; height: 10 }
        Column {
            id: opponentPanel
            objectName: "Post Opponent Panel"
            Label { id: postOpponent; objectName: "Post Opponent" }
            Label { id: opponentScore; objectName: "Post Opponent Score" }
        }
        Label { id: playerWins; objectName: "Post Player Wins"; text: "You win" }
        Label { id: opponentWins; objectName: "Post Opponent Wins"; text: "They win" }
        Item { id: playSpinner; objectName: "Post Play Spinner"; width: 10; height: 10 }
        Item { id: playContainer; objectName: "Post Play Container"; width: 10; height: 10 }
    }
}
)";

// The level is text here too and has to reach the game as the number 12. The battle id must come
// back in the request that ends the battle.
const Json kBattle = {{"battleId", "b-7"}, {"opponentName", "Mira"}, {"level", "12"}, {"seed", 99}};

/// A battle scene over the real dashboard, against a server that the test answers for the battle's functions.
class BattleMode : public testing::Test, public DashboardApp {
 protected:
  void SetUp() override { Open(); }

  /// A new battle, which asks for its opponent in a later frame.
  void StartBattle() {
    // A test may start several battles in turn. The old scene is destroyed and a frame is run
    // before the new one is made, since lookups by name, such as "Battle Play", could otherwise
    // find the old scene's items.
    if (_scene) SceneObject::Destroy(_scene);
    app.Step();
    _scene = app.Instantiate(kBattleScene);
    _manager = Find::InChildren<BattleModeManager>(_scene);
    // The game and the manager refer to each other, so the game is created on the scene, given the
    // manager and then set as the manager's property. No frame runs in between, so the recorder is
    // in place before the manager asks for its opponent.
    _game = SceneObject::AddComponent<RecordingGameController>(_scene);
    _game->battleManager = _manager;
    _manager->setProperty("gameController", QVariant::fromValue<GameController*>(_game));
  }

  static const QQuickItem* Part(const QString& name) { return Find::Named(name); }
  // A missing item gives the same empty string as a label without text, so comparing with an empty
  // string would not prove that the label exists.
  static QString Text(const QString& name) { return Part(name) ? Part(name)->property("text").toString() : QString(); }

  /// What the server answers a finished battle: a finished game's answer, with the battle's fields.
  Json EndAnswer(bool didWin) {
    // Starts from the answer to a finished level so that the reward fields, such as zorvoPoints,
    // are present; update then adds the battle's fields and replaces any of the same name.
    Json answer = ServerAnswer(UserDataManager::LevelCompleteFunc);
    answer.update(Json{{"battleId", "b-7"}, {"opponentScore", 555}, {"opponentName", "Mira"}, {"didWin", didWin}});
    return answer;
  }

  // A QPointer turns null when its object is destroyed, so these do not dangle once a scene has
  // gone.
  QPointer<QQuickItem> _scene;
  QPointer<BattleModeManager> _manager;
  QPointer<RecordingGameController> _game;
};

TEST_F(BattleMode, FindsAnOpponentPlaysTheLevelAndShowsWhoWonOnce) {
  // Queued before the scene exists, because the manager sends its request by itself soon after the
  // scene is loaded.
  functions.AnswerNext(BattleModeManager::kSTART_BATTLE_FUNCTION, kBattle);
  StartBattle();
  app.Step();
  EXPECT_TRUE(app.Shown("Pre Battle"));
  EXPECT_EQ(Text("Pre Opponent"), "Searching...");
  EXPECT_FALSE(Find::Named("Battle Play")->property("interactable").toBool()) << "no opponent yet";

  // The opponent arrives some frames later, so the test waits for the name and stops here if it
  // never comes, as the steps below depend on it.
  ASSERT_TRUE(app.WaitUntil([&] { return Text("Pre Opponent") == "Mira"; }));
  // The whole list is compared, which also shows that the game has not started: StartGame has to
  // wait for the Play button.
  EXPECT_EQ(_game->calls, QStringList({"Initialize", "LoadLevel 12"}));
  EXPECT_EQ(Text("Pre Player"), "You") << "a guest has no e-mail address";
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("creating new battle on level 12: battle id b-7")));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("[ConfigureBattle] Creating new battle at time ")));

  app.Tap("Battle Play");
  EXPECT_FALSE(app.Shown("Pre Battle"));
  EXPECT_EQ(_game->calls.last(), "StartGame");

  std::vector<std::shared_ptr<const BattleResult>> received;
  // Declared after the vector and so destroyed before it. That order matters because the handler
  // writes to the vector by reference, while the event is static and outlives the test.
  const Lifetime listening;
  BattleModeManager::BattleResultReceived.Subscribe(
      listening, [&](const std::shared_ptr<const BattleResult>& result) { received.push_back(result); });
  const Json answer = EndAnswer(true);
  functions.AnswerNext(BattleModeManager::kEND_BATTLE_FUNCTION, answer);
  _manager->EndBattle();
  // One frame after the end the player's own figures are on the screen, and they come from the
  // game's result. Who won and the opponent's score depend on the server and are waited for
  // further down.
  app.Step();
  EXPECT_TRUE(app.Shown("Post Battle"));
  EXPECT_EQ(Text("Post Score"), "420");
  EXPECT_EQ(Text("Post Total"), "610");
  EXPECT_EQ(Text("Post Time Bonus"), "90");
  // CompletedLevel chooses between the two level labels, and ShowTimeBonus and ShowMoveBonus
  // decide on the rows.
  EXPECT_TRUE(app.Shown("Post Complete") && app.Shown("Post Time Row"));
  EXPECT_FALSE(app.Shown("Post Incomplete") || app.Shown("Post Move Row"));

  ASSERT_TRUE(app.WaitUntil([&] { return !received.empty(); }));
  // The score sent is the total of 610 with its bonuses, not the base score of 420.
  const Json& sent = functions.Answered().back();
  EXPECT_EQ(sent.value("score", 0), 610);
  EXPECT_EQ(sent.value("battleId", ""), "b-7");
  EXPECT_TRUE(app.Shown("Post Player Wins") && app.Shown("Post Opponent Panel") && app.Shown("Post Play Container"));
  EXPECT_FALSE(app.Shown("Post Opponent Wins") || app.Shown("Post Opponent Spinner") || app.Shown("Post Play Spinner"));
  EXPECT_EQ(Text("Post Opponent Score"), "555");
  EXPECT_EQ(received.front()->PlayerResult().TotalScore, 610);
  // The default of -1 keeps an answer that lacks the field from passing as a reward of zero.
  EXPECT_EQ(received.front()->LevelResult()->RewardConfig()->ZorvoPoints(), answer.value("zorvoPoints", -1));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("results received, player did win battle")));

  // A second end must log an error and do nothing else. The second that passes gives a stray
  // request or event time to show up before the counts are compared.
  const size_t calls = functions.Answered().size();
  _manager->EndBattle();
  app.Advance(1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("[EndBattle] already ended battle or waiting on results")));
  EXPECT_EQ(received.size(), 1U);
  EXPECT_EQ(functions.Answered().size(), calls) << "nothing more is sent";
}

// One way for the start of a battle to fail, with the title and message the player must then see.
// The failure is queued before StartBattle, since it applies to the next start request.
struct FailureCase {
  const char* name;
  /// Makes the battle fail.
  std::function<void(InterceptedFunctions&)> fail;
  QString title;
  QString message;
};

// The title tells the kinds of failure apart. Being offline has its own title, a function's error
// shows F and the number of its status code (DeadlineExceeded is 4, hence F4), a backend error
// shows its bare number, and answers that cannot be used share a general title.
TEST_F(BattleMode, AFailureTellsThePlayerWhyAndTakesThemBackToTheDashboard) {
  constexpr auto kStart = BattleModeManager::kSTART_BATTLE_FUNCTION;
  constexpr auto kRetry = "Something has gone wrong! Please try again.";
  const FailureCase cases[] = {
      {"offline",
       [&](InterceptedFunctions& functions) {
         functions.FailNext(kStart, std::make_exception_ptr(FunctionsError(FunctionsError::Code::Internal,
                                                                           FunctionsError::kOfflineMessage)));
       },
       "Network Error", "You must have a network connection to battle!"},
      {"a function's error",
       [&](InterceptedFunctions& functions) {
         functions.FailNext(
             kStart, std::make_exception_ptr(FunctionsError(FunctionsError::Code::DeadlineExceeded, "took too long")));
       },
       "Error Code F4", kRetry},
      {"a backend error",
       [&](InterceptedFunctions& functions) {
         functions.FailNext(kStart, std::make_exception_ptr(BackendError(17, "the token has expired")));
       },
       "Error Code 17", kRetry},
      {"an answer that is no map", [&](InterceptedFunctions& functions) { functions.AnswerNext(kStart, "a battle"); },
       "Something went wrong!", kRetry},
      {"an answer without data", [&](InterceptedFunctions& functions) { functions.AnswerNext(kStart, Json()); },
       "Something went wrong!", kRetry},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.name);
    // The same error line is expected in each case, so one left over from an earlier case would
    // satisfy the check below.
    app.ClearConsole();
    failure.fail(functions);
    StartBattle();
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(failure.title); }));
    EXPECT_TRUE(app.Shown(failure.message));
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                Contains(HasText("BMM:ConfigureBattle(): battle config was: <null>")));
    // The way back waits for the player to close the message. StartBattle made a new game for this
    // case, so its list holds no call from an earlier one.
    EXPECT_THAT(_game->calls, Not(Contains("ToDashboard")));
    app.Advance(0.5);
    app.Tap("Okay");
    ASSERT_TRUE(app.WaitUntil([&] { return _game->calls.contains("ToDashboard"); }));
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText("[ReturnToDashboard] waiting to return to dashboard ...")));
  }
}

TEST_F(BattleMode, ABattleThatEndsBeforeItHasAnOpponentIsAFailure) {
  // Holding the request keeps the battle without a configuration for as long as the test needs,
  // although the answer is already queued behind it.
  functions.HoldNext(BattleModeManager::kSTART_BATTLE_FUNCTION);
  functions.AnswerNext(BattleModeManager::kSTART_BATTLE_FUNCTION, kBattle);
  StartBattle();
  // EndBattle must come while the request is under way; without this wait it could run before the
  // manager had asked at all.
  ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() == 1; }));
  _manager->EndBattle();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Something went wrong!"); }));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              AllOf(Contains(HasText("_battleConfig was not set!")),
                    Contains(HasText("BMM:EndBattle(): battle config was: <null>"))));
  EXPECT_FALSE(app.Shown("Post Battle")) << "there is no score to show";
  // The opponent now arrives after the battle has already failed, and Okay must still lead to the
  // dashboard.
  functions.Release();
  app.Advance(0.5);
  app.Tap("Okay");
  ASSERT_TRUE(app.WaitUntil([&] { return _game->calls.contains("ToDashboard"); }));
}

}  // namespace
