// The store's review prompt as the simulated device shows it: five stars over the app, answered or dismissed.
#pragma once

#include <QObject>
#include <QQmlEngine>

class Journal;

/// Main thread only. What the player answers goes to the journal; the app is never told.
class SimulatedReviewPrompt : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
  Q_PROPERTY(int stars READ Stars NOTIFY changed)

 public:
  explicit SimulatedReviewPrompt(Journal& journal, QObject* parent = nullptr) : QObject(parent), _journal(journal) {}

  void Show();

  bool IsOpen() const { return _isOpen; }
  /// From 0 (none chosen yet) to 5.
  int Stars() const { return _stars; }

  Q_INVOKABLE void Choose(int stars);
  Q_INVOKABLE void Submit() { Close(_stars); }
  Q_INVOKABLE void Dismiss() { Close(0); }

 signals:
  void changed();

 private:
  void Close(int stars);

  Journal& _journal;
  bool _isOpen = false;
  int _stars = 0;
};
