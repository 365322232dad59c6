// One of the maker's other apps on the simulated device: whether it is installed, its store, its account, and the
// sign-in service that it offers the maker's apps.
#pragma once

#include <QObject>

#include "engine/tasks/Task.h"
#include "local/device/AppStore.h"
#include "local/device/SisterAppAccount.h"

class SimulatedDevice;

/// Main thread only. The panel binds to its properties.
class SisterApp : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ Name CONSTANT)
  Q_PROPERTY(bool isInstalled READ IsInstalled NOTIFY changed)
  Q_PROPERTY(bool isSignedIn READ IsSignedIn NOTIFY changed)
  Q_PROPERTY(bool canChangeAccount READ CanChangeAccount NOTIFY changed)
  Q_PROPERTY(QString accountText READ AccountText NOTIFY changed)

 public:
  struct Facts {
    QString bundleId;
    QString name;
    int providerVersionCode = 1;
    /// Empty for a build that gives none.
    QString environmentName = "PROD";
  };

  /// How its sign-in service behaves. Kept for this run only.
  struct Service {
    enum class Binding { Binds, NotBound, NeverCallsBack, Missing };
    Binding binding = Binding::Binds;
    double bindSeconds = 0;
    double answerSeconds = 0;
    bool answers = true;
  };

  static constexpr auto kServiceClass = "com.zorvo.library.shared.ZorvoShareService";
  /// What every app of the maker records of the standard account it is signed into.
  static constexpr auto kSignedInUidKey = "sharedSignInUid";
  static constexpr auto kSignedInTimeKey = "sharedSignInTs";

  Facts facts;
  Service service;

  SisterApp(Facts appFacts, SimulatedDevice& device);

  QString Name() const { return facts.name; }
  QString BundleId() const { return facts.bundleId; }

  bool IsInstalled() const { return _store != nullptr; }
  /// Uninstalling erases its store and its account.
  void SetInstalled(bool isInstalled);
  /// Opens what an earlier run installed.
  void Reopen();
  /// Throws while it is not installed.
  AppStore& Store();
  /// Null while it is not installed, or when the device has no accounts. Work on the account holds it, so that
  /// uninstalling the app cannot pull the account from under its tasks.
  std::shared_ptr<SisterAppAccount> Account();

  bool IsSignedIn();
  bool CanChangeAccount();
  QString AccountText();
  /// Into a new standard account of its own, which it then records for the maker's apps.
  Task<> SignInAsync();
  void SignOut();

  /// Connections of the maker's apps that are bound to its service and not yet unbound.
  int OpenBindings() const { return _openBindings; }
  void Bind() { ++_openBindings; }
  void Unbind() { --_openBindings; }

  /// Signs out, or else starts to sign into a new standard account.
  void ToggleSignedIn();

 signals:
  void changed();

 private:
  QString Folder() const;
  void RecordAccount();
  void NoteChange();

  SimulatedDevice& _device;
  std::unique_ptr<AppStore> _store;
  std::shared_ptr<SisterAppAccount> _account;
  bool _isSigningIn = false;
  QString _signInError;
  int _openBindings = 0;
};
