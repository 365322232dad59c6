// Stands in for the attribution SDK: a device id kept in the profile, tracked events that succeed or fail as told,
// with the SDK's own retries, the tracking question and deferred links. Its callbacks come from a thread of its own.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "engine/tasks/Task.h"
#include "local/Journal.h"
#include "local/device/DeviceThread.h"
#include "platform/Attribution.h"

/// Main thread only, but for the callbacks that it makes. The device panel shows its knobs.
class LocalAttribution final : public QObject, public Attribution {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString outcomeText READ OutcomeText NOTIFY changed)
  Q_PROPERTY(bool reportsDeviceId READ ReportsDeviceId NOTIFY changed)
  Q_PROPERTY(QString stateText READ StateText NOTIFY changed)

 public:
  /// What the service answers to each tracked event.
  enum class Outcome { Succeeds, FailsAndRetries, FailsForGood, Silent };
  static constexpr int kOutcomeCount = 4;

  /// What a test or the device panel may tell the SDK. Kept for this run only.
  struct Knobs {
    Outcome outcome = Outcome::Succeeds;
    /// From a call to its answer, in real time.
    double answerSeconds = 0.4;
    /// Between a failure that the SDK retries and its next attempt.
    double retrySeconds = 10;
    bool hasNoDeviceId = false;
    int trackingStatus = kAuthorized;
    /// Handed to the app's callback once the SDK has started, as after an install from a link.
    std::optional<QString> deferredLink;
  };

  Knobs knobs;

  LocalAttribution(Journal& journal, const QString& profile);
  ~LocalAttribution() override;

  /// The one that is installed, or null.
  static LocalAttribution* Current() { return _current; }

  void InitSdk(const Config& config) override;
  void Disable() override;
  void Enable() override;
  void IsEnabled(std::function<void(bool)> answer) override;
  void GetAdid(std::function<void(QString)> answer) override;
  void TrackEvent(const AttributionEvent& event) override;
  void RequestAppTrackingAuthorization(std::function<void(int)> answer) override;

  bool IsStarted() const { return _config.has_value(); }
  bool IsOn() const { return _isOn; }
  const std::optional<Config>& StartConfig() const { return _config; }
  QString DeviceId() const { return _deviceId; }
  /// The tokens that the service has confirmed in this run, in order.
  const QStringList& Confirmed() const { return _confirmed; }
  /// Calls answered so far, and not: the tests' way to wait for the SDK to settle.
  int Pending() const { return _pending; }

  QString OutcomeText() const;
  bool ReportsDeviceId() const { return !knobs.hasNoDeviceId; }
  QString StateText() const;
  Q_INVOKABLE void NextOutcome();
  Q_INVOKABLE void ToggleDeviceId();

 signals:
  void changed();

 private:
  Task<> Deliver(AttributionEvent event, int attempt);
  Task<> AnswerLater(std::function<void()> answer);
  void DeliverDeferredLink();
  static QString TextOf(Outcome outcome);
  void Record(const char* kind, const Json& fields) { _journal.Record(kind, fields); }

  static inline LocalAttribution* _current = nullptr;

  Journal& _journal;
  QString _deviceId;
  std::optional<Config> _config;
  bool _isOn = true;
  QStringList _confirmed;
  int _pending = 0;
  // Last, so that it has stopped before the rest goes.
  DeviceThread _thread;
};
