/*
 * Drives the profile header and its edit window by taps and key presses, then checks what is
 * shown, what is stored and which server calls were journalled. The fixture sets up interception
 * and the scene before the app starts, then boots the services. A test that opens the window loads
 * the profile first, because the edit button is not interactable until it has come. Failures come
 * from failed, garbled or refused answers, and one call is held back to place a failure after it.
 * A separate suite feeds raw JSON to the response parser without a scene.
 */
#include <QClipboard>

#include "accounts/profile/UserProfileHandler.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/models/UserAvatarList.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Find.h"
#include "local/backend/LocalFunctions.h"
#include "shell/alerts/Alert.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

constexpr auto kRegister = UserProfileHandler::kREGISTER_PROFILE_FUNC;
constexpr auto kTaken = "That user name has already been taken! Please choose a different one.";

/// The header where the account view will have it, and the edit window over the whole stage.
constexpr auto kProfileScene = R"(Item {
  SoundEffectsPlayer {}
  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.felt }
      GradientStop { position: 1; color: Theme.feltDark }
    }
  }
  ViewHeader { x: Stage.safeArea.x; y: Stage.safeArea.y + Theme.gapSmall; width: Stage.safeArea.width; title: "Account" }
  ProfileHeader {
    id: header
    objectName: "Profile Header"
    x: Stage.safeArea.x + Theme.gap
    y: Stage.safeArea.y + 96
    width: Stage.safeArea.width - 2 * Theme.gap
  }
  ProfileEditWindow { anchors.fill: parent; header: header }
})";

// The interception is declared before the driver, so it is constructed first and destroyed last,
// and is in place for the whole life of the app.
class ProfileEditor : public Test {
 protected:
  ProfileEditor() {
    functions.Intercept();
    app.DefineScene("profile", kProfileScene);
    app.Start("profile");
    BootServices::Create();
    handler = Find::OfType<UserProfileHandler>();
  }

  // The backend has to be ready before the configuration is requested, and the two steps
  // afterwards let the scene take up the new profile. A timeout is recorded by EXPECT, and the
  // request is still made.
  void LoadProfile() {
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    app.Await(UserDataManager::Instance()->GetUserRewardConfig(true));
    app.Step(2);
  }
  // Reads the cached configuration without a request, so the result is null until one has been
  // loaded. The shared pointer lets a test keep an earlier profile and compare it after an update.
  std::shared_ptr<const UserProfile> Profile() const {
    const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
    return config ? config->Profile() : nullptr;
  }
  /// Also of an item that is hidden.
  static QString TextOf(const QString& name) {
    const QList<QQuickItem*> all = Find::Everything(Find::Inactive::Include);
    const auto item = std::ranges::find(all, name, &QQuickItem::objectName);
    // A missing item gives a text such as "<Profile User Name is missing>", so a renamed or absent
    // item cannot pass for one whose text is empty.
    return item == all.end() ? "<" + name + " is missing>" : (*item)->property("text").toString();
  }
  QPointF CentreOf(const QString& name) const { return SceneObject::WorldPosition(app.Shown(name)); }
  // An open window is not enough: the loading overlay must be gone too before fields and tiles are
  // used. ASSERT returns from this helper alone, so after a timeout the calling test carries on
  // with the failure recorded.
  void Open() {
    app.Tap("Edit Profile Button");
    ASSERT_TRUE(app.WaitUntil([&] { return handler->IsEditWindowOpen() && !app.Shown("Loading Overlay"); }, 20));
    app.Step(10);
  }
  /// Types into a field in place of what it held.
  void Retype(const QString& field, const QString& text) {
    // The tap puts the focus in the field. Selecting everything and deleting it comes next, or the
    // new text would be inserted into the stored one.
    app.Tap(CentreOf(field));
    app.PressKey(Qt::Key_A, Qt::ControlModifier);
    app.PressKey(Qt::Key_Backspace);
    app.Type(text);
  }
  void TapTile(int index) { app.Tap(SceneObject::WorldPosition(handler->PickableAvatars().at(index)->Item())); }
  /// Until the window is closed and nothing waits.
  bool Settled() {
    // Looks at the loading overlay alone, so callers check the window themselves; after a refused
    // name it is expected to be still open.
    return app.WaitUntil([&] { return !app.Shown("Loading Overlay"); }, 20);
  }
  // Counts over the whole journal. To judge a single step, a test takes the number beforehand and
  // compares, as with fetches + 1 below.
  long Calls(const QString& function) const {
    return std::ranges::count_if(app.Journal("server_call"),
                                 [&](const Json& call) { return call.value("function", QString()) == function; });
  }
  QString AlertMessage() const {
    const QQuickItem* alert = app.Shown("Alert Panel");
    return alert ? alert->property("message").toString() : QString();
  }

  InterceptedFunctions functions;
  Driver app;
  QPointer<UserProfileHandler> handler;
};

TEST_F(ProfileEditor, TheHeaderShowsNoNamesUntilTheProfileComesAndThenTheAvatarAndBothNames) {
  EXPECT_TRUE(app.Shown("No Profile"));
  EXPECT_FALSE(app.Shown("Profile Names"));
  EXPECT_FALSE(Find::OfType<UserProfileHandler>()->editProfileButton->IsInteractable());
  // TextOf reads hidden items too, so this checks the text itself while the names are not shown.
  EXPECT_EQ(TextOf("Profile User Name"), "");
  app.Step(20);
  app.Screenshot("profile-header-empty");

  LoadProfile();
  ASSERT_TRUE(Profile());
  EXPECT_FALSE(app.Shown("No Profile"));
  EXPECT_EQ(TextOf("Profile User Name"), "@" + Profile()->UserName());
  EXPECT_EQ(TextOf("Profile Display Name"), Profile()->DisplayName());
  EXPECT_TRUE(handler->editProfileButton->IsInteractable()) << "as soon as the profile is there";
  const auto* avatar = handler->userAvatar.data();
  ASSERT_TRUE(app.WaitUntil([&] { return !avatar->ShownSprite().IsNull(); }, 10));
  EXPECT_EQ(avatar->AvatarInfo(), UserAvatar::FromProfile(Profile().get()));
  app.Step(20);
  app.Screenshot("profile-header");
}

// Follows one successful save from typing to header. Typing "  Card " and pasting "Shark " leaves
// "  Card Shark " in the field, and the save stores "Card Shark".
TEST_F(ProfileEditor, SavesTrimmedNamesAndAPickedAvatarAndShowsThemInTheHeader) {
  LoadProfile();
  Open();
  const QList<UserAvatarHandler*> tiles = handler->PickableAvatars();
  ASSERT_GE(tiles.size(), 12);
  EXPECT_EQ(std::ranges::count_if(tiles, [](auto* tile) { return tile->selected->isVisible(); }), 1)
      << "the current avatar";
  EXPECT_EQ(TextOf("User Name Field"), Profile()->UserName());
  ASSERT_TRUE(app.WaitUntil([&] { return std::ranges::none_of(tiles, &UserAvatarHandler::IsDownloading); }, 20));
  app.Screenshot("profile-edit-window");

  Retype("Display Name Field", "  Card ");
  QGuiApplication::clipboard()->setText("Shark ");
  app.PressKey(Qt::Key_V, Qt::ControlModifier);
  Retype("User Name Field", "card_shark");
  app.PressKey(Qt::Key_Tab);
  // End drops a selection that Tab may have made and puts the caret behind the text, so the
  // Backspace below removes the "!" and not the whole name.
  app.PressKey(Qt::Key_End);
  app.Type("!");
  app.PressKey(Qt::Key_Backspace);
  EXPECT_EQ(TextOf("Display Name Field"), "  Card Shark ") << "Tab went on to the display name";

  // A drag that starts on a tile scrolls the window, and picks nothing.
  const QPointF onTile = SceneObject::WorldPosition(tiles[6]->Item());
  // Dragging up by 160 makes contentY grow. The check asks for more than 100, which leaves room
  // for the distance used up before a drag is recognised, and the 30 steps let the scrolling
  // settle first.
  app.Drag(onTile, onTile - QPointF(0, 160));
  app.Step(30);
  EXPECT_GT(Find::Named("Edit Profile Scroll")->property("contentY").toDouble(), 100);
  EXPECT_EQ(handler->SelectedAvatar(), UserAvatar::FromProfile(Profile().get()));
  TapTile(tiles.size() - 1);
  const UserAvatar picked = tiles.last()->AvatarInfo();
  EXPECT_EQ(handler->SelectedAvatar(), picked);
  EXPECT_TRUE(tiles.last()->selected->isVisible());
  EXPECT_EQ(handler->avatarPreview->AvatarInfo(), picked);
  app.Step(10);
  app.Screenshot("profile-edit-picked");

  app.Tap("Edit Profile Save");
  // The closed window is the sign that the save has ended; the checks that follow read the profile
  // and the header without further waiting.
  ASSERT_TRUE(app.WaitUntil([&] { return !handler->IsEditWindowOpen(); }, 20));
  EXPECT_EQ(Profile()->UserName(), "card_shark");
  EXPECT_EQ(Profile()->DisplayName(), "Card Shark");
  EXPECT_EQ(UserAvatar::FromProfile(Profile().get()), picked);
  EXPECT_EQ(TextOf("Profile User Name"), "@card_shark");
  EXPECT_EQ(TextOf("Profile Display Name"), "Card Shark");
  EXPECT_EQ(handler->userAvatar->AvatarInfo(), picked);
  EXPECT_EQ(TextOf("Display Name Field"), "Card Shark") << "the next opening shows what was stored";
  EXPECT_THAT(app.Speaker().heard, Contains("uiButton7"));
}

// The garbled profile holds a uid and no names, so the name checked at the end cannot have come
// from the answer.
TEST_F(ProfileEditor, AnAcceptedSaveShowsTheStoredProfileWhateverElseTheAnswerHolds) {
  LoadProfile();
  Open();
  Retype("User Name Field", "quiet_saver");
  // The server stores the change and says so; the profile it sends along is not the app's to read.
  dynamic_cast<LocalFunctions&>(FunctionsService::Get()).GarbleNextAnswer(kRegister, {{"profile", {{"uid", "u1"}}}});
  app.Tap("Edit Profile Save");
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(app.Shown("Alert Panel"));
  EXPECT_FALSE(handler->IsEditWindowOpen());
  EXPECT_EQ(Profile()->UserName(), "quiet_saver");
  EXPECT_EQ(TextOf("Profile User Name"), "@quiet_saver");
}

// A name is taken only when another user holds it. The first user therefore registers
// "solitaire_ace" by a direct call, and a second account is created to ask for it. Typing
// "Solitaire_ACE" also shows that case makes no difference to the comparison.
TEST_F(ProfileEditor, RefusesATakenNameWithAnAlertAndKeepsTheWindowOpenWithWhatWasTyped) {
  LoadProfile();
  const std::string avatar = UserAvatar::FromProfile(Profile().get()).AvatarHash().value_or("").toStdString();
  const auto taken = app.Await(CloudFunctions::CallHttpsFunctionAsync(
      kRegister,
      std::make_shared<Json>(Json{{"user_name", "solitaire_ace"}, {"display_name", "Ace"}, {"avatar_hash", avatar}})));
  ASSERT_TRUE(taken.Data.contains("profile"));
  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("second@keltrum.example", "A long passphrase 1"));
  // Needed again after the change of account, because the profile loaded before belongs to the
  // first user.
  LoadProfile();
  const QString userName = Profile()->UserName();

  Open();
  Retype("User Name Field", "Solitaire_ACE");
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(app.WaitUntil([&] { return AlertMessage() == kTaken; }, 20));
  app.Step(20);
  app.Screenshot("profile-name-taken");
  app.Tap("Okay");
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(handler->IsEditWindowOpen());
  EXPECT_EQ(TextOf("User Name Field"), "Solitaire_ACE");
  EXPECT_EQ(Profile()->UserName(), userName);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("UserProfileHandler: User name 'Solitaire_ACE' was taken")));
}

// Follows the call counts: no register call after an unchanged save or a cancel, one avatar
// listing for two openings, and one more configuration fetch, which is the update requested while
// the window is open.
TEST_F(ProfileEditor, ClosesWithoutACallWhenNothingChangedOrWhenCancelledAndReusesItsTilesNextTime) {
  LoadProfile();
  Open();
  const QList<UserAvatarHandler*> tiles = handler->PickableAvatars();
  app.Tap("Edit Profile Save");
  ASSERT_TRUE(app.WaitUntil([&] { return !handler->IsEditWindowOpen(); }, 20));
  EXPECT_EQ(Calls(kRegister), 0);
  const long fetches = Calls(UserDataManager::UserRewardConfigFunc);

  Open();
  // Compares pointers, so the second opening must show the same tile objects and not new ones with
  // equal content.
  EXPECT_EQ(handler->PickableAvatars(), tiles);
  EXPECT_EQ(Calls(UserAvatarList::kLIST_AVATARS_FUNC), 1);
  Retype("Display Name Field", "Not Saved");
  TapTile(3);
  app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  EXPECT_EQ(TextOf("Display Name Field"), "Not Saved") << "an update does not overwrite what is typed";
  app.Tap("Edit Profile Cancel");
  EXPECT_FALSE(handler->IsEditWindowOpen());
  EXPECT_EQ(Calls(kRegister), 0);
  EXPECT_EQ(Calls(UserDataManager::UserRewardConfigFunc), fetches + 1);
  EXPECT_EQ(TextOf("Profile Display Name"), Profile()->DisplayName());

  Open();
  EXPECT_EQ(handler->SelectedAvatar(), UserAvatar::FromProfile(Profile().get())) << "each opening starts afresh";
}

struct Failing {
  const char* function;
  // Read for the avatar list alone, as the number of calls the link is to fail. The other
  // functions fail once, whatever stands here.
  int failures;
  bool alerts;
  bool windowStaysOpen;
  // Judged by the user name after a fresh configuration update, so it tells what the server has
  // stored.
  bool profileChanges;
};

class FailingCalls : public ProfileEditor, public WithParamInterface<Failing> {};

TEST_P(FailingCalls, EndInTheStockAlertOrWhatWasStoredAndLeaveTheProfileUnchangedOrWhollyChanged) {
  const Failing failing = GetParam();
  LoadProfile();
  const std::shared_ptr<const UserProfile> before = Profile();
  const QString function = failing.function;
  const auto fail = [&] { functions.FailNext(function, std::make_exception_ptr(Error("the call failed"))); };
  if (function == UserAvatarList::kLIST_AVATARS_FUNC) {
    dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().FailNextCalls(failing.failures);
    // Tapped directly, because Open would assert that the window opens, and in this case it is not
    // expected to.
    app.Tap("Edit Profile Button");
  } else {
    Open();
    Retype("User Name Field", "changed_name");
    // The save reads the configuration before it sends the profile, and again afterwards.
    function == kRegister ? fail() : functions.HoldNext(kRegister);
    app.Tap("Edit Profile Save");
    if (function != kRegister) {
      // A failure set before the tap would hit the configuration read that precedes the register
      // call. Holding that call lets the first read pass, and one waiting call shows that the save
      // has got this far. The failure set now meets the read that follows the release.
      ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() == 1; }, 20));
      fail();
      functions.Release();
    }
  }
  if (failing.alerts) {
    ASSERT_TRUE(app.WaitUntil([&] { return AlertMessage() == Alert::kDEFAULT_MESSAGE; }, 30));
    EXPECT_EQ(app.Shown("Alert Panel")->property("title").toString(), Alert::kDEFAULT_TITLE);
    app.Tap("Okay");
  }
  ASSERT_TRUE(Settled());
  EXPECT_EQ(handler->IsEditWindowOpen(), failing.windowStaysOpen);

  // The header shows the profile of the configuration, which the next one brings when a refresh failed.
  app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  EXPECT_EQ(Profile()->UserName(), failing.profileChanges ? "changed_name" : before->UserName());
  EXPECT_EQ(TextOf("Profile User Name"), "@" + Profile()->UserName());
  if (!failing.windowStaysOpen) Open();
  EXPECT_TRUE(handler->IsEditWindowOpen()) << "and the player can go on";
}

// The rows fail at three moments: before the window opens, at the save itself, and after the
// server has stored the change. The last one closes the window without an alert and ends with
// "changed_name".
INSTANTIATE_TEST_SUITE_P(, FailingCalls,
                         Values(Failing{UserAvatarList::kLIST_AVATARS_FUNC, 3, true, false, false},
                                Failing{kRegister, 1, true, true, false},
                                Failing{UserDataManager::UserRewardConfigFunc, 1, false, false, true}));

// An empty code means that reading the answer must throw, and error then gives part of the
// message.
struct Answer {
  const char* json;
  std::optional<ProfileUpdate::ResponseCode> code;
  /// Part of the error, for an answer that cannot be read.
  const char* error = "";
};

class ProfileUpdateAnswers : public TestWithParam<Answer> {};

TEST_P(ProfileUpdateAnswers, ReadTheCodeFirstAndTheProfileOnlyOnSuccess) {
  const Answer& answer = GetParam();
  ProfileUpdateResponse response;
  // Wrapped in a lambda so that the matcher can run it and catch the throw, while readable answers
  // run it plainly.
  const auto read = [&] { response.Initialize(CallableResult{Json::parse(answer.json)}); };
  if (!answer.code) {
    EXPECT_THAT(read, Fails<Error>(answer.error));
    return;
  }
  read();
  EXPECT_EQ(response.ResponseCode(), *answer.code);
  EXPECT_EQ(response.Success(), answer.code == ProfileUpdate::ResponseCode::Success);
  if (response.Success()) {
    EXPECT_EQ(response.Result()->UserName(), "ace");
  } else {
    // Holds even when the answer carried a profile beside its error code, as one INVALID_USERNAME
    // row does.
    EXPECT_THAT([&] { response.Result(); }, Fails<InvalidOperationError>("response must be successful"));
  }
}

// A macro, because adjacent literals are joined at compile time: placed between two raw strings it
// completes one JSON text, which a variable could not do.
#define PROFILE                                                                                           \
  R"({"uid": "u1", "user_name": "ace", "display_name": "Ace", "avatar_uri": "https://a.example/A.png", )" \
  R"("user_status": "USER", "flag_count": 0, "created_at": "2026-01-01T00:00:00Z", )"                     \
  R"("user_name_updated_at": "2026-01-01T00:00:00Z", "display_name_updated_at": "2026-01-01T00:00:00Z"})"

using Code = ProfileUpdate::ResponseCode;

// Codes are read in several spellings: "invalidusername" matches without case or underscore, and
// "2" gives UsernameTaken. An error code wins over a profile beside it, while an answer with
// neither key, or with an unknown code, fails.
INSTANTIATE_TEST_SUITE_P(
    , ProfileUpdateAnswers,
    Values(Answer{R"({"profile": )" PROFILE "}", Code::Success},
           Answer{R"({"error_code": "USERNAME_TAKEN"})", Code::UsernameTaken},
           Answer{R"({"error_code": "INVALID_DISPLAY_NAME"})", Code::InvalidDisplayName},
           Answer{R"({"error_code": "invalidusername"})", Code::InvalidUsername},
           Answer{R"({"error_code": "2"})", Code::UsernameTaken},
           Answer{R"({"error_code": "INVALID_USERNAME", "profile": )" PROFILE "}", Code::InvalidUsername},
           Answer{R"({})", std::nullopt, "result does not contain 'profile' key as expected"},
           Answer{R"({"error_code": "NOPE"})", std::nullopt, "'NOPE' could not be parsed into a response code"}));

}  // namespace
