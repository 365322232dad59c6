// The system's share sheet as the simulated device shows it: the text, a few apps to send it to, and a cancel.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class Journal;
class DeviceClipboard;

/// Main thread only. The last text shared is kept on the phone's record, for tests to read; the journal only notes
/// that something was shared, and to which app.
class SimulatedShareSheet : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
  Q_PROPERTY(QString title READ Title NOTIFY changed)
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(QStringList targets READ Targets CONSTANT)

 public:
  SimulatedShareSheet(Journal& journal, DeviceClipboard& clipboard, QObject* parent = nullptr)
      : QObject(parent), _journal(journal), _clipboard(clipboard) {}

  void Show(const QString& text, const QString& title);

  bool IsOpen() const { return _isOpen; }
  QString Title() const { return _title; }
  QString Text() const { return _text; }
  static QStringList Targets();

  /// What the player last sent, and to which app; empty until then.
  QString SharedText() const { return _sharedText; }
  QString SharedTo() const { return _sharedTo; }

  /// "Copy" puts the text on the phone's clipboard; the other targets stand for messaging apps.
  Q_INVOKABLE void ShareTo(const QString& target);
  Q_INVOKABLE void Cancel();

 signals:
  void changed();

 private:
  void Close();

  Journal& _journal;
  DeviceClipboard& _clipboard;
  bool _isOpen = false;
  QString _title;
  QString _text;
  QString _sharedText;
  QString _sharedTo;
};
