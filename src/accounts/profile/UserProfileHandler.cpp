/*
 * Shows the player's profile in the account header and runs the window that edits it.
 * Configuration updates feed the header, and the two text fields too once the window is built, as
 * long as it is closed. Opening builds the avatar tiles if needed, marks the current avatar and
 * then shows the window; a pick moves the mark and the preview. Closing compares the fields and
 * _selectedAvatar with the stored profile and sends only a real difference. _initializedEditWindow
 * tells whether the tiles are built, and _editingFor holds the player who opened the window.
 */
#include "accounts/profile/UserProfileHandler.h"

#include "accounts/profile/AvatarCategoryList.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/models/UserAvatarList.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/threading/ThreadDetect.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundEffects.h"

namespace {

// The pointer is borrowed from the configuration, so a caller has to keep its shared pointer for
// as long as it uses the profile.
const UserProfile* ProfileOf(const UserRewardConfig* config) {
  return config ? config->Profile().get() : nullptr;
}

void ShowError(const QString& message) {
  Alert("Error", message).SetPositiveButton("Okay").Show();
}

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

/// Puts a child of a layout first or last among its siblings.
void MoveToEdge(QQuickItem* item, bool first) {
  if (!item || !item->parentItem()) return;
  const QList<QQuickItem*> siblings = item->parentItem()->childItems();
  QQuickItem* edge = first ? siblings.first() : siblings.last();
  // An item cannot be stacked against itself, and one that is already at the edge needs no move.
  if (edge == item) return;
  first ? item->stackBefore(edge) : item->stackAfter(edge);
}

bool IsCancellation(const std::exception_ptr& error) {
  // An exception_ptr does not tell its type, so the error is thrown again and caught by kind.
  try {
    std::rethrow_exception(error);
  } catch (const CancelledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// Made on first use and shared by all handlers. As it is static, it can still be used when the
// handler that started a coroutine is gone.
const ULogPrefixer& UserProfileHandler::Log() {
  static const auto log = ULogPrefixer::Get<UserProfileHandler>();
  return log;
}

void UserProfileHandler::OnCreate() {
  UserDataManager::UserRewardConfigUpdated.Subscribe(this, &UserProfileHandler::OnUserRewardConfigUpdated);
  Auth::IdentityChanged().Subscribe(this, &UserProfileHandler::OnUserIdentityChanged);
}

void UserProfileHandler::OnUserIdentityChanged(Auth::IProxyUser& user) {
  // The window lies over the whole stage and outlives the account view: the next player neither sees nor saves what
  // the last one typed. Closed, it takes the next player's names when their configuration comes.
  if (IsEditWindowOpen() && !user.IsSame(_editingFor)) SetEditWindowOpen(false);
}

// Leaves out entries that have become null, so the loops over the result need no check of their
// own.
QList<UserAvatarHandler*> UserProfileHandler::PickableAvatars() const {
  QList<UserAvatarHandler*> live;
  for (const auto& tile : _pickableAvatars) {
    if (tile) live << tile;
  }
  return live;
}

void UserProfileHandler::OnDashboardSetup() {
  try {
    // Takes the same path as a live update, so the dashboard starts from the cached configuration
    // without waiting for an event.
    OnUserRewardConfigUpdated(UserDataManager::Instance()->GetUserRewardConfigCachedValue());
  } catch (...) {
    Log().Log(std::current_exception(), "UserProfileHandler/OnDashboardSetup", false, true);
  }
}

void UserProfileHandler::OnUserRewardConfigUpdated(std::shared_ptr<UserRewardConfig> userRewardConfig) {
  // A configuration that arrives while the header shows makes it editable at once, not at the next visit.
  ShowEditable(userRewardConfig != nullptr);
  UpdateAccountScreenAvatar(userRewardConfig.get());
  // An open window keeps what the player typed.
  if (_initializedEditWindow && !IsEditWindowOpen()) SetEditableDisplayAndUserName(ProfileOf(userRewardConfig.get()));
}

// The two groups of header items are opposites: one shows while the other is hidden.
void UserProfileHandler::ShowEditable(bool isEditable) {
  if (editProfileButton) editProfileButton->SetInteractable(isEditable);
  for (const auto& item : noProfileHeaderItems) SceneObject::SetActive(item, !isEditable);
  for (const auto& item : profileHeaderItems) SceneObject::SetActive(item, isEditable);
}

void UserProfileHandler::UpdateAccountScreenAvatar(const UserRewardConfig* userRewardConfig) {
  ShowInHeader(ProfileOf(userRewardConfig));
}

void UserProfileHandler::ShowInHeader(const UserProfile* profile) {
  if (userAvatar) {
    // A malformed picture address makes this throw. It is caught here so that the names below are
    // still filled, with the unavailable picture beside them.
    try {
      userAvatar->InitializeFromProfile(profile, true);
    } catch (...) {
      Log().Log(std::current_exception(), "UserProfileHandler/UpdateAccountScreenAvatar", false, true);
      userAvatar->InitializeUnavailable({}, nullptr);
    }
  }
  // The sign is put only before a name that exists: "ann" becomes "@ann", while an empty name
  // leaves the label empty.
  SetText(userNameField, profile && !profile->UserName().isEmpty() ? "@" + profile->UserName() : QString());
  SetText(displayNameField, profile ? profile->DisplayName() : QString());
}

void UserProfileHandler::SetEditableDisplayAndUserName(const UserProfile* profile) {
  SetText(editDisplayNameField, profile ? profile->DisplayName() : QString());
  SetText(editUserNameField, profile ? profile->UserName() : QString());
}

Task<> UserProfileHandler::OpenEditWindowAsync() {
  if (!Auth::User().IsAuthenticated()) {
    ShowError("You must be signed in to edit your profile");
    co_return;
  }
  if (IsEditWindowOpen()) co_return;
  // Taken before the first wait, so that the check at the end compares with the player who asked
  // for the window.
  _editingFor = Auth::User().Snapshot();
  try {
    // The overlay object lives until the try block ends, through the waits and on an exception as
    // well.
    const auto overlay = loadingOverlay ? std::optional(loadingOverlay->Create()) : std::nullopt;
    SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
    // A failed set-up does not throw to here. It is reported inside, and _initializedEditWindow,
    // still false, keeps the window shut below.
    co_await TaskExtensions::MeasureTime(InitialEditWindowSetupAsync(), "UserProfile - initial edit window setup");
    if (avatarPreview) {
      // The local shared pointer keeps the profile alive during the call.
      const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
      avatarPreview->InitializeFromProfile(ProfileOf(config.get()), true);
    }
    co_await TaskExtensions::MeasureTime(UpdateSelectedAvatarAsync(), "UserProfile - update selected avatar");
    // A player who changed meanwhile asked for nothing.
    if (_initializedEditWindow && Auth::User().IsSame(_editingFor)) SetEditWindowOpen(true);
  } catch (...) {
    Log().Log(std::current_exception(), "OpenEditWindowAsync", false, true);
  }
}

Task<> UserProfileHandler::InitialEditWindowSetupAsync() {
  if (_initializedEditWindow) co_return;
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  // A coroutine may not wait inside a catch handler, so the error is carried out of it and dealt
  // with below, where the closing is awaited.
  std::exception_ptr failure;
  try {
    for (QQuickItem* child : SceneObject::ChildrenOf(categoryListContentRect)) {
      // The two spacers stay in place across attempts; whatever else an earlier attempt left in
      // the content goes.
      if (child == topSpaceAndHeader || child == bottomSpace) continue;
      SceneObject::SetActive(child, false);
      SceneObject::Destroy(child);
    }
    _pickableAvatars.clear();
    const UserAvatarList::Avatars avatars = co_await UserAvatarList::Instance()->DownloadAvatarsAsync();
    lifetime.Token().ThrowIfCancelled();
    const auto config = co_await UserDataManager::Instance()->GetUserRewardConfig(false);
    lifetime.Token().ThrowIfCancelled();
    // An empty catalogue counts as a failure, so the window is not marked as built and the next
    // opening asks again.
    if (avatars->empty()) throw Error("no avatars are available");
    CreateProfileImageSelectionLists(*avatars);
    SetEditableDisplayAndUserName(ProfileOf(config.get()));
    // Done once the list exists among the siblings, so that the header ends up before it and the
    // bottom space after it.
    MoveToEdge(topSpaceAndHeader, true);
    MoveToEdge(bottomSpace, false);
    // Set last, so that a failure in any step above leaves it false.
    _initializedEditWindow = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The next opening builds the window again.
  Log().Log(failure, "UserProfileHandler/SetupUI", false, true);
  _pickableAvatars.clear();
  // Returns at once if the window is not open, as during a first opening, which shows it only
  // after the set-up.
  co_await CloseEditWindowAsync(true);
  Alert::SomethingWentWrong().Show();
}

void UserProfileHandler::CreateProfileImageSelectionLists(const std::vector<UserAvatar>& avatarList) {
  // Qt Quick items are made below, which has to happen on the GUI thread.
  ThreadDetect::ThrowIfNotMainThread();
  // Tiles that are already there are kept, as a second run would add each avatar twice.
  if (!_pickableAvatars.isEmpty()) return;
  if (!avatarCategoryTemplate) throw InvalidOperationError("UserProfileHandler has no avatar category template");
  QQuickItem* listObject = Resources::Instantiate(avatarCategoryTemplate, categoryListContentRect);
  auto* list = Find::InChildren<AvatarCategoryList>(listObject, Find::Inactive::Include);
  if (!list) throw InvalidOperationError("the avatar category template has no AvatarCategoryList");
  // All categories share one list without a label.
  list->SetCategoryName("");
  list->Clear();
  // Has to come before the loop: each new tile copies the target that the list holds at that
  // moment.
  list->SetDragTarget(verticalDragTarget);
  for (const UserAvatar& avatar : avatarList) {
    // This object is the handler's owner, so a tap on a tile that outlives it is ignored.
    _pickableAvatars << list->AddPickableEntry({this, [this](UserAvatarHandler* tile) { OnPicked(tile); }}, avatar);
  }
}

Task<> UserProfileHandler::UpdateSelectedAvatarAsync() {
  const auto config =
      co_await UserDataManager::Instance()->GetUserRewardConfigCached(kSelectedAvatarConfigMaxAgeSeconds, false);
  _selectedAvatar = co_await UserAvatarList::Instance()->GetCurrentAvatarAsync(config);
  // A tile whose picture failed stands for no avatar, and must not pass for one that is not in the catalogue.
  for (UserAvatarHandler* tile : PickableAvatars()) {
    _selectedAvatar.IsValid() && tile->AvatarInfo() == _selectedAvatar ? tile->MarkSelected() : tile->ClearSelected();
  }
}

void UserProfileHandler::OnPicked(UserAvatarHandler* selectedAvatar) {
  _selectedAvatar = selectedAvatar->AvatarInfo();
  // Clears the marks of all tiles instead of remembering the last one, so just the picked tile is
  // marked afterwards.
  for (UserAvatarHandler* tile : PickableAvatars()) tile->ClearSelected();
  selectedAvatar->MarkSelected();
  if (!avatarPreview) return;
  // A tile whose picture failed can still be tapped. It yields an avatar that is not valid, which
  // the preview shows as unavailable and which closing with a save refuses.
  if (!_selectedAvatar.IsValid()) return avatarPreview->InitializeUnavailable({}, nullptr);
  // The last argument leaves the old picture in place, without the spinner, until the new one has
  // arrived.
  avatarPreview->InitializePickable({this, &UserProfileHandler::DoNothing}, _selectedAvatar, nullptr, false);
}

Task<> UserProfileHandler::CloseEditWindowAsync(bool canceling) {
  if (!IsEditWindowOpen()) co_return;
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  // Cancelling only hides the window; nothing is compared or sent.
  if (canceling) {
    SetEditWindowOpen(false);
    co_return;
  }
  if (!_selectedAvatar.IsValid()) {
    ShowError("Please choose one of the images");
    co_return;
  }
  std::exception_ptr failure;
  try {
    const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
    const auto overlay = loadingOverlay ? std::optional(loadingOverlay->Create()) : std::nullopt;
    UserDataManager* userData = UserDataManager::Instance();
    const auto config = co_await userData->GetUserRewardConfig(false);
    // If the component went away during the wait, this ends the method before its members are
    // read. The cancellation is logged as a warning further down, and no alert is shown.
    lifetime.Token().ThrowIfCancelled();
    const UserAvatar current = co_await UserAvatarList::Instance()->GetCurrentAvatarAsync(config);
    lifetime.Token().ThrowIfCancelled();
    // Borrowed from config, which stays in scope for the comparison.
    const UserProfile* profile = ProfileOf(config.get());
    // Ordinal, on the texts as typed: blanks added around a name count as a change.
    const bool hasChanged = !(_selectedAvatar == current) ||
                            FieldText(editUserNameField) != (profile ? profile->UserName() : QString()) ||
                            FieldText(editDisplayNameField) != (profile ? profile->DisplayName() : QString());
    // Nothing differs, so the window closes without a request or a refresh.
    if (!hasChanged) {
      SetEditWindowOpen(false);
      co_return;
    }
    // On false the player has already been told why. The window stays open with the typed texts,
    // so they can be corrected and sent again.
    if (!co_await SaveProfileChangesAsync()) co_return;
    co_await userData->UpdateUserRewardConfig(true);
    lifetime.Token().ThrowIfCancelled();
    // The profile comes with the configuration. A refresh that failed is only logged and leaves the one from before
    // the save, which the header shows until the next configuration comes.
    const auto refreshed = userData->GetUserRewardConfigCachedValue();
    UpdateAccountScreenAvatar(refreshed.get());
    SetEditWindowOpen(false);
    // The fields show what the server stored, trimmed, for the next opening.
    SetEditableDisplayAndUserName(ProfileOf(refreshed.get()));
    SoundEffects::PlayIfPresent(&SoundEffects::uiButton7);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // Uses only the local error and the static log, because after a cancellation the object itself
  // may be gone.
  if (IsCancellation(failure)) {
    Log().LogWarning("UserProfileHandler/CloseEditWindow was cancelled");
    co_return;
  }
  Log().Log(failure, "UserProfileHandler/CloseEditWindow", false, true);
  // The window stays open until the alert runs this callback, which is tied to this object as its
  // owner.
  Alert::SomethingWentWrong({this, [this] { SetEditWindowOpen(false); }}).Show();
}

// Gives true only for the server's Success. Refusals and errors alike end as false after their own
// alert, so the caller adds no message.
Task<bool> UserProfileHandler::SaveProfileChangesAsync() {
  std::exception_ptr failure;
  try {
    // The caller checked this before its waits, and a pick made since then may have replaced the
    // avatar.
    if (!_selectedAvatar.IsValid()) throw InvalidOperationError("tried to save invalid avatar");
    Log().Log("Saving profile changes");
    const QString userName = FieldText(editUserNameField);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a valid avatar has its hash.
    const QString avatarHash = *_selectedAvatar.AvatarHash();
    // Blanks are cut only in what is sent: " ann " goes out as "ann", while the field keeps the
    // text as typed.
    const auto request = std::make_shared<Json>(Json{{"user_name", userName.trimmed()},
                                                     {"display_name", FieldText(editDisplayNameField).trimmed()},
                                                     {"avatar_hash", avatarHash}});
    const auto response =
        co_await CloudFunctions::CallHttpsFunctionAsync<ProfileUpdateResponse>(kREGISTER_PROFILE_FUNC, request);
    // Each case returns, so only a code outside the four listed ones gets past the switch to the
    // throw.
    switch (response->ResponseCode()) {
      // Whatever profile the answer carries is not read: the caller fetches the configuration, which holds it.
      case ResponseCode::Success: Log().Log("Profile changes saved successfully"); co_return true;
      case ResponseCode::InvalidUsername:
        Log().LogError("User name was invalid");
        ShowError("User name is not valid");
        co_return false;
      case ResponseCode::InvalidDisplayName:
        Log().LogError("Display name was invalid");
        ShowError("Display name is not valid");
        co_return false;
      case ResponseCode::UsernameTaken:
        Log().LogError("User name '" + userName + "' was taken");
        ShowError("That user name has already been taken! Please choose a different one.");
        co_return false;
    }
    throw ArgumentOutOfRangeError("response code " + EnumName(response->ResponseCode()));
  } catch (...) {
    // The throw for an unknown code lands here too, and is reported like a failed request.
    failure = std::current_exception();
  }
  Log().Log(failure, "SaveProfileChangesAsync", false, true);
  Alert::SomethingWentWrong().Show();
  co_return false;
}

void UserProfileHandler::SetEditWindowOpen(bool isOpen) {
  SceneObject::SetActive(editProfileScreen, isOpen);
}

QString UserProfileHandler::FieldText(const QQuickItem* field) const {
  // A field that is not set reads as empty text, the same value that the comparison uses for a
  // missing profile.
  return field ? field->property("text").toString() : QString();
}

// Gives QML a list property over the member itself, the same list that ShowEditable walks to show
// or hide the items.
QQmlListProperty<QQuickItem> UserProfileHandler::ProfileHeaderItems() {
  return WeakListProperty(this, profileHeaderItems);
}

QQmlListProperty<QQuickItem> UserProfileHandler::NoProfileHeaderItems() {
  return WeakListProperty(this, noProfileHeaderItems);
}

#include "moc_UserProfileHandler.cpp"
