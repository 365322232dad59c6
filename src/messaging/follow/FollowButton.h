// The dashboard's follow button: the network's picture and colour, the reward, and for a page that one only visits
// its name in place of the follow text.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlEngine>

#include <optional>

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class FollowButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* rewardAmount MEMBER rewardAmount)
  Q_PROPERTY(AbstractButton* button MEMBER button)
  /// An `Art` item: its `name` gets the network's picture.
  Q_PROPERTY(QQuickItem* icon MEMBER icon)
  /// Its `color` gets the network's colour.
  Q_PROPERTY(QQuickItem* fillColor MEMBER fillColor)
  Q_PROPERTY(QQuickItem* followText MEMBER followText)

 public:
  QPointer<QQuickItem> rewardAmount;
  QPointer<AbstractButton> button;
  QPointer<QQuickItem> icon;
  QPointer<QQuickItem> fillColor;
  QPointer<QQuickItem> followText;

  void CreateFollowButton(int importedRewardAmount, const QString& importedImage, const QString& url,
                          const QColor& color);
  void CreateFollowButton(int importedRewardAmount, const QString& importedImage, const QString& url,
                          const QColor& color, const QString& importedFollowText);

 private:
  void SetFollowText(const QString& text);

  /// The follow text as the button came, kept once a page to visit has replaced it.
  std::optional<QString> _templateFollowText;
};
