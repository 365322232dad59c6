// One streak tier's look as the theme asset declares it in QML: its badge, mascot, names and bonus-panel colours.
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

class StreakTierLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// Template keys.
  Q_PROPERTY(QString badgeTemplate MEMBER badgeTemplate)
  Q_PROPERTY(QString backgroundTemplate MEMBER backgroundTemplate)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString progressionHeading MEMBER progressionHeading)
  Q_PROPERTY(bool bonusUseImage MEMBER bonusUseImage)
  Q_PROPERTY(QColor bonusFillColor MEMBER bonusFillColor)
  Q_PROPERTY(QUrl bonusFillImage MEMBER bonusFillImage)
  Q_PROPERTY(QColor bonusBorderColor MEMBER bonusBorderColor)
  Q_PROPERTY(QColor bonusTextColor MEMBER bonusTextColor)

 public:
  QString badgeTemplate;
  QString backgroundTemplate;
  QString title;
  QString progressionHeading;
  bool bonusUseImage = false;
  QColor bonusFillColor;
  QUrl bonusFillImage;
  QColor bonusBorderColor;
  QColor bonusTextColor;
};
