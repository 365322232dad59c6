// Opens and closes the developer menu with F3 on a computer, whatever has the keyboard, in debug and staging builds.
#pragma once

#include <QObject>

class DeveloperMenuKey final : public QObject {
 public:
  static constexpr Qt::Key kKey = Qt::Key_F3;

  /// Watches nothing in a production build.
  explicit DeveloperMenuKey(QObject& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
