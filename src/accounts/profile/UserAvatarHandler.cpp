/*
 * Keeps a tile's picture, spinner and download in step with the avatar it stands for. The
 * initialisers set the pick handler and drag target, then start a download only if the avatar
 * differs from the recorded one; without an avatar they cancel and show the unavailable picture.
 * The cancellation source exists just while a download runs, which is how IsDownloading knows.
 */
#include "accounts/profile/UserAvatarHandler.h"

#include "data/models/IProfile.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "ui/cache/TextureExtensions.h"
#include "ui/cache/ZorvoCache.h"

void UserAvatarHandler::OnCreate() {
  DragEventForwarder::OnCreate();
  ShowUnavailable();
}

void UserAvatarHandler::InitializePickable(PickHandler onPicked, const UserAvatar& userAvatar,
                                           QQuickItem* verticalDragEventsSentHere, bool setUninitializedSprite) {
  // Compared before the old value is overwritten. The same avatar given again keeps its picture or
  // its running download, and only the handler and target are replaced.
  const bool isUnchanged = _avatarInfo == userAvatar;
  _avatarInfo = userAvatar;
  SetPickHandler(std::move(onPicked));
  SetDragTarget(verticalDragEventsSentHere);
  if (!isUnchanged) Download(userAvatar.Url().value_or(""), setUninitializedSprite);
}

void UserAvatarHandler::InitializeFromProfile(const IProfile* fromProfile, bool setUninitializedSpriteWhileDownloading,
                                              PickHandler onPicked) {
  SetPickHandler(std::move(onPicked));
  SetDragTarget(nullptr);
  if (!fromProfile) {
    // With the avatar forgotten, the same one given later counts as new and is downloaded again.
    _avatarInfo = {};
    CancelDownload();
    return ShowUnavailable();
  }
  const UserAvatar avatar = UserAvatar::FromProfile(fromProfile);
  const bool isUnchanged = _avatarInfo == avatar;
  _avatarInfo = avatar;
  if (!isUnchanged) Download(fromProfile->AvatarUrl(), setUninitializedSpriteWhileDownloading);
}

void UserAvatarHandler::InitializeUnavailable(PickHandler onPicked, QQuickItem* verticalDragEventsSentHere) {
  SetPickHandler(std::move(onPicked));
  SetDragTarget(verticalDragEventsSentHere);
  _avatarInfo = {};
  CancelDownload();
  ShowUnavailable();
}

void UserAvatarHandler::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.dragging || !_onPicked.IsSet()) return;
  // The handler may initialise this very tile again, so it runs on a copy.
  const PickHandler onPicked = _onPicked;
  onPicked.call(this);
}

void UserAvatarHandler::SetPickHandler(PickHandler onPicked) {
  _onPicked = std::move(onPicked);
  // Whether the tile takes the pointer depends on the handler, so it is worked out again.
  UpdatePointerInput();
}

Task<> UserAvatarHandler::Download(QString url, bool setUninitializedSpriteWhileDownloading) {
  CancelDownload();
  // The token is held apart from the source, since a newer download replaces the source while this
  // one still waits.
  const CancellationToken cancelled = _existingDownloadCancellationSource.emplace().Token();
  if (setUninitializedSpriteWhileDownloading) {
    SceneObject::SetActive(selfLoadingSpinner, true);
    if (image) image->setProperty("source", unavailable);
    _sprite = {};
  }
  const auto download = co_await ZorvoCache::DownloadTextureAsync(url, true, true).Settled();
  // Whoever cancelled this download decides what the tile shows; its texture goes with this frame.
  if (cancelled.IsCancelled()) co_return;
  // Only reached by the newest download; ahead of the check above, this could drop a newer one's
  // source.
  _existingDownloadCancellationSource.reset();
  SceneObject::SetActive(selfLoadingSpinner, false);
  try {
    const Sprite sprite = TextureExtensions::ToSprite(download.Result(), kPixelsPerUnit);
    if (!sprite) throw Error("the avatar's picture is empty");
    if (image) Show(sprite);
  } catch (...) {
    ULog::Log(std::current_exception(), kDownloadSource, false, true);
    const PickHandler onPicked = _onPicked;
    // The tile stays pickable and keeps its drag target, but now stands for no avatar.
    InitializeUnavailable(onPicked, DragTarget());
  }
}

void UserAvatarHandler::CancelDownload() {
  // The member is emptied before Cancel runs, so code that the cancellation sets off finds no
  // download here.
  if (const auto running = std::exchange(_existingDownloadCancellationSource, std::nullopt)) running->Cancel();
}

void UserAvatarHandler::ShowUnavailable() {
  _sprite = {};
  if (image) image->setProperty("source", unavailable);
  SceneObject::SetActive(selfLoadingSpinner, false);
}

void UserAvatarHandler::Show(const Sprite& sprite) {
  _sprite = sprite;
  image->setProperty("source", sprite.Url());
}

#include "moc_UserAvatarHandler.cpp"
