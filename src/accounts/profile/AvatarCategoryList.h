// A list of pickable avatar tiles under a category's label, made from a tile template.
#pragma once

#include <QQmlComponent>

#include "accounts/profile/UserAvatarHandler.h"

/// Drags on the list and its tiles go to the list's drag target.
class AvatarCategoryList : public DragEventForwarder {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* userAvatarTemplate MEMBER userAvatarTemplate)
  Q_PROPERTY(QQuickItem* categoryLabelEntry MEMBER categoryLabelEntry)
  Q_PROPERTY(QQuickItem* categoryLabelText MEMBER categoryLabelText)
  /// Where the tiles are made.
  Q_PROPERTY(QQuickItem* listContent MEMBER listContent)

 public:
  QPointer<QQmlComponent> userAvatarTemplate;
  QPointer<QQuickItem> categoryLabelEntry;
  QPointer<QQuickItem> categoryLabelText;
  QPointer<QQuickItem> listContent;

  /// A new tile that downloads its avatar, with the spinner until it has.
  UserAvatarHandler* AddPickableEntry(UserAvatarHandler::PickHandler onPicked, const UserAvatar& userAvatar);
  /// Removes every tile, at the end of the frame.
  void Clear();
  /// An empty name empties the label and hides it; a later name fills it but does not show it again.
  void SetCategoryName(const QString& name);
};
