// The ad-quality SDK on this computer: it gives a verdict on each creative that the simulated mediation loads for a
// watched unit, as the knobs say, and shows its own integration dashboard. Every notice comes in a later frame.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include <deque>

#include "local/Journal.h"
#include "local/ads/LaterFrames.h"
#include "platform/AdQuality.h"

class LocalAdQuality final : public QObject, public AdQuality {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The ad-quality stand-in belongs to the platform")
  Q_PROPERTY(bool isDashboardOpen READ IsDashboardOpen NOTIFY changed)
  Q_PROPERTY(QString stateText READ StateText NOTIFY changed)
  Q_PROPERTY(QStringList watchedUnits READ WatchedUnits NOTIFY changed)
  Q_PROPERTY(QStringList verdicts READ Verdicts NOTIFY changed)

 public:
  enum class Verdict { Clean, Blocked, Reported };
  Q_ENUM(Verdict)
  /// When the verdict comes, next to the load's own notification.
  enum class Timing { AfterLoad, BeforeLoad, Late, Missing };
  Q_ENUM(Timing)

  /// What a test or the device panel may tell the SDK to do. Kept for this run only.
  struct Knobs {
    Verdict verdict = Verdict::Clean;
    /// Promptly after the load by default.
    Timing timing = Timing::AfterLoad;
    /// Its start never settles.
    bool silent = false;
  };

  /// Before the load, after it, and late: later than the app waits for a verdict by default.
  static constexpr double kLeadSeconds = 0.4;
  static constexpr double kPromptSeconds = 0.3;
  static constexpr double kLateSeconds = 12;
  static constexpr double kStartSeconds = 0.2;

  Knobs knobs;
  /// Told of every block, so that the mediation drops the creative.
  std::function<void(const IncidentData&)> onBlocked;
  /// Puts the SDKs' screens over the app before the dashboard opens.
  std::function<void()> attachScreens;

  explicit LocalAdQuality(Journal& journal);

  void Initialize(const Configuration& configuration) override;
  void ShowIntegrationDashboard() override;

  /// A creative that the mediation will report loaded in `secondsToLoadNotice`; nothing unless its unit is watched.
  void Analyse(AdFormat format, const QString& adUnitId, const QString& network, const QString& creativeId,
               double secondsToLoadNotice);

  bool IsStarted() const { return _isStarted; }
  bool IsWatched(AdFormat format, const QString& adUnitId) const;

  bool IsDashboardOpen() const { return _isDashboardOpen; }
  QString StateText() const;
  QStringList WatchedUnits() const;
  QStringList Verdicts() const { return {_verdicts.begin(), _verdicts.end()}; }
  Q_INVOKABLE void CloseDashboard();

 signals:
  void changed();

 private:
  static std::optional<double> VerdictDelay(Timing timing, double secondsToLoadNotice);
  IncidentData IncidentFor(Verdict verdict, AdFormat format, const QString& adUnitId, const QString& network,
                           const QString& creativeId) const;
  void Deliver(const IncidentData& incident);
  void Remember(const QString& line);

  Journal& _journal;
  LaterFrames _later;
  bool _isStarting = false;
  bool _isStarted = false;
  Configuration _configuration;
  bool _isDashboardOpen = false;
  std::deque<QString> _verdicts;
};
