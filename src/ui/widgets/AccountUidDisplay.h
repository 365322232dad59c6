// Shows the signed-in account's user id, without the guest marker, and follows every change of identity.
#pragma once

#include "engine/scene/Component.h"

class AccountUidDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* accountUidLabel MEMBER accountUidLabel)
  Q_PROPERTY(bool trimTrailingL MEMBER trimTrailingL)

 public:
  static constexpr auto kUnknownUid = "<unknown>";

  QPointer<QQuickItem> accountUidLabel;
  /// Whether a guest's uid loses its suffix "_L".
  bool trimTrailingL = true;

  /// What the label shows for a uid.
  static QString TextFor(const QString& uid, bool trimTrailingL);

 protected:
  void OnEnable() override;

 private:
  /// A uid that arrives after the display was switched off is still shown, unless it has been destroyed.
  Task<> ShowUid();
};
