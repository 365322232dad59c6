/*
 * Makes avatar tiles from a template inside the list's content item, removes them, and fills the
 * category label. A tile takes over the drag target that the list has when the tile is made, so
 * the target has to be set before entries are added.
 */
#include "accounts/profile/AvatarCategoryList.h"

#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"

UserAvatarHandler* AvatarCategoryList::AddPickableEntry(UserAvatarHandler::PickHandler onPicked,
                                                        const UserAvatar& userAvatar) {
  // Checked before anything is made, so this error leaves no stray tile.
  if (!userAvatarTemplate || !listContent) throw InvalidOperationError("AvatarCategoryList has no tile template");
  QQuickItem* tile = Resources::Instantiate(userAvatarTemplate, listContent);
  // Inactive objects are searched too, so a template that starts hidden still works.
  auto* handler = Find::InChildren<UserAvatarHandler>(tile, Find::Inactive::Include);
  if (!handler) throw InvalidOperationError("the avatar tile template has no UserAvatarHandler");
  handler->InitializePickable(std::move(onPicked), userAvatar, DragTarget(), true);
  return handler;
}

void AvatarCategoryList::Clear() {
  if (!listContent) return;
  // Hidden at once, so that the layout closes up before they go at the end of the frame.
  for (QQuickItem* child : SceneObject::ChildrenOf(listContent)) {
    SceneObject::SetActive(child, false);
    SceneObject::Destroy(child);
  }
}

void AvatarCategoryList::SetCategoryName(const QString& name) {
  if (categoryLabelText) categoryLabelText->setProperty("text", name);
  if (name.isEmpty()) SceneObject::SetActive(categoryLabelEntry, false);
}

#include "moc_AvatarCategoryList.cpp"
