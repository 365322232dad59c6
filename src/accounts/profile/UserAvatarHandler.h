// A tile that shows one avatar of the catalogue, downloaded through the cache: in a profile's header, as the edit
// window's preview and its choices, and on the dashboard's account button.
#pragma once

#include <functional>
#include <optional>

#include "data/models/UserAvatar.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "ui/gestures/DragEventForwarder.h"

class IProfile;
class UserAvatarHandler;

/// Called with a tile when it is tapped; skipped once its owner is gone.
struct AvatarPickHandler {
  Owner owner = Owner(nullptr);
  std::function<void(UserAvatarHandler*)> call;

  bool IsSet() const { return call && !owner.IsGone(); }
};

/// A tile holds at most one download: a newer one cancels it, and only the newest may set the picture or hide the
/// spinner. Each download ends on its picture or on the unavailable one. The tile takes the pointer only while it
/// can be picked or forwards drags, so a tile on a button leaves the press to the button.
class UserAvatarHandler : public DragEventForwarder {
  Q_OBJECT
  QML_ELEMENT
  /// Shown without an avatar, while a download runs when asked, and after a failure.
  Q_PROPERTY(QUrl unavailable MEMBER unavailable)
  /// An `Image`, whose `source` becomes the picture.
  Q_PROPERTY(QQuickItem* image MEMBER image)
  Q_PROPERTY(QQuickItem* selected MEMBER selected)
  Q_PROPERTY(QQuickItem* selfLoadingSpinner MEMBER selfLoadingSpinner)

 public:
  using PickHandler = AvatarPickHandler;

  static constexpr float kPixelsPerUnit = 100;
  static constexpr auto kDownloadSource = "PickableAvatarHandler/Download";

  QUrl unavailable;
  QPointer<QQuickItem> image;
  QPointer<QQuickItem> selected;
  QPointer<QQuickItem> selfLoadingSpinner;

  /// An avatar of the catalogue; downloads it only when it differs from the one the tile stands for.
  void InitializePickable(PickHandler onPicked, const UserAvatar& userAvatar, QQuickItem* verticalDragEventsSentHere,
                          bool setUninitializedSprite);
  /// The avatar of a profile, or the unavailable picture without one. A malformed picture address throws after the
  /// pick handler and drag target are set, and before the avatar or picture changes.
  void InitializeFromProfile(const IProfile* fromProfile, bool setUninitializedSpriteWhileDownloading,
                             PickHandler onPicked = {});
  void InitializeUnavailable(PickHandler onPicked, QQuickItem* verticalDragEventsSentHere);

  Q_INVOKABLE void MarkSelected() { SceneObject::SetActive(selected, true); }
  Q_INVOKABLE void ClearSelected() { SceneObject::SetActive(selected, false); }

  /// What the tile stands for, which changes at once, before its picture arrives.
  const UserAvatar& AvatarInfo() const { return _avatarInfo; }
  bool IsDownloading() const { return _existingDownloadCancellationSource.has_value(); }
  /// The downloaded picture it shows; none while it shows the unavailable one.
  const Sprite& ShownSprite() const { return _sprite; }

 protected:
  void OnCreate() override;
  /// A tap that ends a drag picks nothing.
  void OnPointerClick(const PointerEventData& eventData) override;
  bool TakesPointer() const override { return _onPicked.IsSet() || DragTarget(); }

 private:
  void SetPickHandler(PickHandler onPicked);
  Task<> Download(QString url, bool setUninitializedSpriteWhileDownloading);
  void CancelDownload();
  /// No download is left to show a spinner.
  void ShowUnavailable();
  void Show(const Sprite& sprite);

  PickHandler _onPicked;
  std::optional<CancellationSource> _existingDownloadCancellationSource;
  UserAvatar _avatarInfo;
  /// Held so that the picture stays decoded while the tile shows it.
  Sprite _sprite;
};
