// One sign-in provider's account chooser on the simulated phone: the provider's accounts on the phone, kept in the
// device's folder, and the sheet over the app on which the player picks one, adds one or cancels.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class SimulatedDevice;

/// Main thread only. The provider's stand-in SDK opens it and hears the outcome when the sheet closes.
class AccountChooser : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString provider READ Provider CONSTANT)
  Q_PROPERTY(bool needsEmail READ NeedsEmail CONSTANT)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
  Q_PROPERTY(QVariantList accounts READ AccountsForQml NOTIFY changed)
  Q_PROPERTY(bool fails READ Fails NOTIFY changed)

 public:
  struct Account {
    QString id;
    QString name;
    QString email;
  };

  /// A picked account, a failure, or neither when the player cancelled.
  struct Outcome {
    std::optional<Account> account;
    bool failed = false;
  };
  using Answer = std::function<void(Outcome)>;

  /// `fileName` lies in the device's folder. Without `needsEmail` an account may keep its address to itself.
  AccountChooser(SimulatedDevice& device, QString provider, const QString& fileName, bool needsEmail);

  QString Provider() const { return _provider; }
  bool NeedsEmail() const { return _needsEmail; }
  bool IsOpen() const { return static_cast<bool>(_answer); }
  const std::vector<Account>& Accounts() const { return _accounts; }
  /// Told to fail, the chooser answers every request with a failure, in a later frame, without showing itself.
  bool Fails() const { return _fails; }
  void SetFails(bool fails);

  /// Shows the sheet. A request while it is open cancels the earlier one.
  void Open(Answer answer);
  /// As the sheet's form does; the reason when it refuses, else empty.
  QString AddAccount(const QString& name, const QString& email);

  Q_INVOKABLE void Pick(int index);
  /// Adds the account and picks it.
  Q_INVOKABLE QString AddAndPick(const QString& name, const QString& email);
  Q_INVOKABLE void Cancel();
  Q_INVOKABLE void ToggleFails() { SetFails(!_fails); }

 signals:
  void changed();

 private:
  QVariantList AccountsForQml() const;
  void Close(Outcome outcome);
  void Load();
  void Save() const;

  SimulatedDevice& _device;
  QString _provider;
  QString _file;
  bool _needsEmail;
  bool _fails = false;
  std::vector<Account> _accounts;
  Answer _answer;
};
