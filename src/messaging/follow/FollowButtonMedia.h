// One network that the app can show on its follow button, as the dashboard's QML lists them.
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

class FollowButtonMedia : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// Compared exactly with the server's name of the network.
  Q_PROPERTY(QString networkName MEMBER networkName)
  Q_PROPERTY(QColor color MEMBER color)
  /// The name of a picture under the app's art.
  Q_PROPERTY(QString icon MEMBER icon)
  /// The page to open; a relative address is taken on the server.
  Q_PROPERTY(QString url MEMBER url)
  /// True for a network one follows, false for a page one only visits.
  Q_PROPERTY(bool allowFollow MEMBER allowFollow)

 public:
  using QObject::QObject;

  QString networkName;
  QColor color;
  QString icon;
  QString url;
  bool allowFollow = true;
};
