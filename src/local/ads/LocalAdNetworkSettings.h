// The ad networks' switches on this computer: it keeps what the app set, for the mediation's debugger to show.
#pragma once

#include <QObject>

#include "local/Journal.h"
#include "platform/AdNetworkSettings.h"

class LocalAdNetworkSettings final : public QObject, public AdNetworkSettings {
  Q_OBJECT

 public:
  explicit LocalAdNetworkSettings(Journal& journal) : _journal(journal) {}

  void SetAdvertiserIdCollectionEnabled(bool isEnabled) override;
  void SetAutoLogAppEventsEnabled(bool isEnabled) override;
  void SetDataProcessingOptions(const QStringList& options) override;

  /// Unset until the app sets it.
  std::optional<bool> CollectsAdvertiserId() const { return _collectsAdvertiserId; }
  std::optional<bool> LogsAppEvents() const { return _logsAppEvents; }
  QStringList DataProcessingOptions() const { return _dataProcessingOptions; }
  /// One line for each switch, as the debugger lists them.
  QStringList Lines() const;

 signals:
  void changed();

 private:
  void Record(const char* call, const Json& value);

  Journal& _journal;
  std::optional<bool> _collectsAdvertiserId;
  std::optional<bool> _logsAppEvents;
  QStringList _dataProcessingOptions;
};
