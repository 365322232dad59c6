// A Lightning wallet app on the simulated phone: it takes a withdrawal link, shows what the withdrawal pays and claims
// it from the server that made the link, with an invoice of its own.
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"

class SimulatedDevice;

/// Main thread only. What it was handed lives in memory alone, and never reaches the journal: whoever holds the link
/// can take the payout.
class WalletApp : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A wallet app belongs to the simulated device")
  Q_PROPERTY(QString name READ Name CONSTANT)
  Q_PROPERTY(QString walletId READ WalletId CONSTANT)
  Q_PROPERTY(bool isInstalled READ IsInstalled NOTIFY changed)
  Q_PROPERTY(Step step READ CurrentStep NOTIFY changed)
  Q_PROPERTY(QString amountText READ AmountText NOTIFY changed)
  Q_PROPERTY(QString description READ Description NOTIFY changed)
  Q_PROPERTY(QString problem READ Problem NOTIFY changed)
  Q_PROPERTY(bool claimFails READ ClaimFails NOTIFY changed)
  Q_PROPERTY(bool refusesLinks READ RefusesLinks NOTIFY changed)

 public:
  struct Facts {
    QString walletId;
    QString name;
    QString packageName;
    /// Links that start with one of these are the wallet's to take.
    QStringList prefixes;
  };

  /// What a test may tell the wallet to get wrong. Kept for this run only.
  struct Knobs {
    /// The system cannot hand it a link: it is not answering.
    bool refusesLinks = false;
    /// Its own node cannot make an invoice, so it claims nothing.
    bool claimFails = false;
    /// The claim reaches the server, whose answer never arrives.
    bool losesClaimAnswer = false;
  };

  enum class Step { Empty, Reading, Ready, Claiming, Claimed, Failed };
  Q_ENUM(Step)

  /// In sats: the amount of a withdrawal whose page answers in millisats.
  static constexpr qint64 kMsatPerSat = 1000;

  Knobs knobs;

  WalletApp(Facts facts, SimulatedDevice& device);
  ~WalletApp() override;

  QString Name() const { return _facts.name; }
  QString WalletId() const { return _facts.walletId; }
  QString PackageName() const { return _facts.packageName; }
  const QStringList& Prefixes() const { return _facts.prefixes; }

  bool IsInstalled() const { return _isInstalled; }
  /// Removing it forgets what it was handed.
  void SetInstalled(bool isInstalled);
  /// As an earlier run left it, without a record.
  void Reopen() { _isInstalled = true; }

  /// Whether the link begins with one of its prefixes.
  bool Takes(const QString& link) const;
  /// The link as the system hands it over, prefix and all: the wallet reads the withdrawal's page.
  void Receive(const QString& link);
  /// The withdrawal link that the clipboard holds, with or without a prefix of its own.
  Q_INVOKABLE void PasteFromClipboard();
  Q_INVOKABLE void Claim();
  Q_INVOKABLE void ToggleClaimFails();
  Q_INVOKABLE void ToggleRefusesLinks();

  Step CurrentStep() const { return _step; }
  /// Of the withdrawal being read or claimed, such as "1,250 sats"; empty before its page has answered.
  QString AmountText() const;
  qint64 AmountSats() const { return _amountMsat / kMsatPerSat; }
  QString Description() const { return _description; }
  QString Problem() const { return _problem; }
  bool ClaimFails() const { return knobs.claimFails; }
  bool RefusesLinks() const { return knobs.refusesLinks; }

 signals:
  void changed();

 private:
  struct Reply {
    int status = 0;
    Json body;
    QString error;
  };

  /// The withdrawal link inside what was handed over.
  QString WithdrawalLinkOf(const QString& text) const;
  void Read(const QString& lnurl);
  Task<> ReadAsync(QUrl page, int visit);
  Task<> ClaimAsync(QUrl claim, int visit);
  Task<Reply> GetAsync(QUrl url);
  /// Http or https, and plain http only on this computer.
  static bool MayFetch(const QUrl& url);
  void Fail(const QString& problem);
  void Record(const char* what);
  void Show(Step step);

  Facts _facts;
  SimulatedDevice& _device;
  bool _isInstalled = false;
  std::unique_ptr<QNetworkAccessManager> _network;

  Step _step = Step::Empty;
  /// Counts the links taken, so that the late answer of one that was replaced is dropped.
  int _visit = 0;
  QUrl _callback;
  QString _k1;
  qint64 _amountMsat = 0;
  QString _description;
  QString _problem;
};
