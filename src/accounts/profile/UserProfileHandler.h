// The player's public profile in the account view: the header with the avatar and both names, and the edit window in
// which a player changes the names and picks another avatar of the catalogue.
#pragma once

#include <QQmlComponent>
#include <QQmlListProperty>

#include "accounts/profile/ProfileUpdateResponse.h"
#include "accounts/profile/UserAvatarHandler.h"
#include "backend/auth/Auth.h"
#include "backend/auth/UserSnapshot.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"
#include "framework/logging/ULogPrefixer.h"
#include "ui/widgets/LoadingOverlayAsset.h"

class UserRewardConfig;

/// The profile itself comes with the reward configuration; after a save the configuration is fetched again and the
/// header drawn from it. It must sit on an object that stays active while the window's own object comes and goes.
/// No name is checked here beyond the blanks around it: the rules are the server's.
class UserProfileHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LoadingOverlayAsset* loadingOverlay MEMBER loadingOverlay)
  Q_PROPERTY(QQmlComponent* avatarCategoryTemplate MEMBER avatarCategoryTemplate)
  Q_PROPERTY(QQmlListProperty<QQuickItem> profileHeaderItems READ ProfileHeaderItems)
  Q_PROPERTY(QQmlListProperty<QQuickItem> noProfileHeaderItems READ NoProfileHeaderItems)
  Q_PROPERTY(UserAvatarHandler* userAvatar MEMBER userAvatar)
  Q_PROPERTY(QQuickItem* userNameField MEMBER userNameField)
  Q_PROPERTY(QQuickItem* displayNameField MEMBER displayNameField)
  /// The window is open exactly while this is active.
  Q_PROPERTY(QQuickItem* editProfileScreen MEMBER editProfileScreen)
  Q_PROPERTY(AbstractButton* editProfileButton MEMBER editProfileButton)
  Q_PROPERTY(UserAvatarHandler* avatarPreview MEMBER avatarPreview)
  /// The scrolling content that takes the avatar list, between the two items below.
  Q_PROPERTY(QQuickItem* categoryListContentRect MEMBER categoryListContentRect)
  /// Two items with a `text`.
  Q_PROPERTY(QQuickItem* editUserNameField MEMBER editUserNameField)
  Q_PROPERTY(QQuickItem* editDisplayNameField MEMBER editDisplayNameField)
  Q_PROPERTY(QQuickItem* topSpaceAndHeader MEMBER topSpaceAndHeader)
  Q_PROPERTY(QQuickItem* bottomSpace MEMBER bottomSpace)
  /// The window's scroll view, to which the tiles forward their drags.
  Q_PROPERTY(QQuickItem* verticalDragTarget MEMBER verticalDragTarget)

 public:
  using ResponseCode = ProfileUpdate::ResponseCode;

  static constexpr auto kREGISTER_PROFILE_FUNC = "zorvosdk-registerProfile";
  /// How old a configuration may be when the window marks the current avatar.
  static constexpr float kSelectedAvatarConfigMaxAgeSeconds = 30.0F;

  QPointer<LoadingOverlayAsset> loadingOverlay;
  QPointer<QQmlComponent> avatarCategoryTemplate;
  QList<QPointer<QQuickItem>> profileHeaderItems;
  QList<QPointer<QQuickItem>> noProfileHeaderItems;
  QPointer<UserAvatarHandler> userAvatar;
  QPointer<QQuickItem> userNameField;
  QPointer<QQuickItem> displayNameField;
  QPointer<QQuickItem> editProfileScreen;
  QPointer<AbstractButton> editProfileButton;
  QPointer<UserAvatarHandler> avatarPreview;
  QPointer<QQuickItem> categoryListContentRect;
  QPointer<QQuickItem> editUserNameField;
  QPointer<QQuickItem> editDisplayNameField;
  QPointer<QQuickItem> topSpaceAndHeader;
  QPointer<QQuickItem> bottomSpace;
  QPointer<QQuickItem> verticalDragTarget;

  /// Builds the window the first time, marks the current avatar, and opens it. Never throws.
  Task<> OpenEditWindowAsync();
  /// Canceling discards the edits; otherwise they are saved when anything changed. Never throws.
  Task<> CloseEditWindowAsync(bool canceling);
  /// For the controls.
  Q_INVOKABLE void OpenEditWindow() { OpenEditWindowAsync(); }
  Q_INVOKABLE void CloseEditWindow(bool canceling) { CloseEditWindowAsync(canceling); }
  void OnPicked(UserAvatarHandler* selectedAvatar);

  bool IsEditWindowOpen() const { return SceneObject::IsActiveSelf(editProfileScreen); }
  const UserAvatar& SelectedAvatar() const { return _selectedAvatar; }
  QList<UserAvatarHandler*> PickableAvatars() const;

  static const ULogPrefixer& Log();

 protected:
  void OnCreate() override;
  void OnEnable() override { OnDashboardSetup(); }

 private:
  QQmlListProperty<QQuickItem> ProfileHeaderItems();
  QQmlListProperty<QQuickItem> NoProfileHeaderItems();

  void OnDashboardSetup();
  void OnUserRewardConfigUpdated(std::shared_ptr<UserRewardConfig> userRewardConfig);
  void OnUserIdentityChanged(Auth::IProxyUser& user);
  void ShowEditable(bool isEditable);
  void UpdateAccountScreenAvatar(const UserRewardConfig* userRewardConfig);
  void ShowInHeader(const UserProfile* profile);
  void SetEditableDisplayAndUserName(const UserProfile* profile);
  Task<> InitialEditWindowSetupAsync();
  void CreateProfileImageSelectionLists(const std::vector<UserAvatar>& avatarList);
  Task<> UpdateSelectedAvatarAsync();
  /// Whether the server stored the change; false when it refused it or the call failed.
  Task<bool> SaveProfileChangesAsync();
  void SetEditWindowOpen(bool isOpen);
  QString FieldText(const QQuickItem* field) const;
  /// The pick handler of the preview tile, which picks nothing.
  static void DoNothing(UserAvatarHandler* /*tile*/) {}

  QList<QPointer<UserAvatarHandler>> _pickableAvatars;
  UserAvatar _selectedAvatar;
  bool _initializedEditWindow = false;
  /// The player who opened the window, whose names and avatar it holds.
  std::optional<Auth::UserSnapshot> _editingFor;
};
