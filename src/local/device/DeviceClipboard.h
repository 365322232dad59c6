// The simulated phone's clipboard, which its apps copy to and paste from.
#pragma once

#include <QObject>
#include <QQmlEngine>

/// Main thread only. It lives in memory alone: what it holds may be a payout link, which no file should keep. A copy
/// also reaches the computer's clipboard, so that the app's own text fields can paste it.
class DeviceClipboard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The clipboard belongs to the simulated device")
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(bool refuses READ Refuses WRITE SetRefuses NOTIFY changed)

 public:
  using QObject::QObject;

  QString Text() const { return _text; }
  /// Throws while the clipboard refuses.
  void SetText(const QString& text);

  /// A knob: the system turns every copy down.
  bool Refuses() const { return _refuses; }
  void SetRefuses(bool refuses);
  Q_INVOKABLE void ToggleRefuses() { SetRefuses(!_refuses); }
  Q_INVOKABLE void Clear();

 signals:
  void changed();

 private:
  QString _text;
  bool _refuses = false;
};
