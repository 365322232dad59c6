// The words on the account view's referral button, which differ between the two phone stores.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/scene/Component.h"

class ReferralButtonText : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Its `text` gets the words.
  Q_PROPERTY(QQuickItem* referralButtonText MEMBER referralButtonText)

 public:
  static constexpr auto kIOS_REFERRAL_BUTTON_TEXT = "Refer a friend";
  static constexpr auto kANDROID_REFERRAL_BUTTON_TEXT = "Refer and earn";

  QPointer<QQuickItem> referralButtonText;

  /// The words of this build's store.
  static QString Text();

 protected:
  void OnEnable() override;
};
