// The phone around the app: the maker's other apps on it, the network, the home screen, the system's identifiers and
// its record of how earlier processes ended. It keeps its state in the profile's "device" folder.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "local/Journal.h"
#include "local/device/AccountChooser.h"
#include "local/device/AppStore.h"
#include "local/device/DeviceClipboard.h"
#include "local/device/DeviceMailbox.h"
#include "local/device/DeviceThread.h"
#include "local/device/DeviceWebBrowser.h"
#include "local/device/ExitRecords.h"
#include "local/device/NotificationTray.h"
#include "local/device/SimulatedBrowser.h"
#include "local/device/SimulatedReviewPrompt.h"
#include "local/device/SimulatedShareSheet.h"
#include "local/device/SisterApp.h"
#include "local/device/WalletApp.h"
#include "platform/PushMessaging.h"

/// Main thread only, except `OnDeviceThread`. Answers reach the app from the device's own thread, in a later frame.
class SimulatedDevice : public QObject {
  Q_OBJECT

 public:
  using AccountFactory =
      std::function<std::unique_ptr<SisterAppAccount>(const QString& bundleId, const QString& folder)>;

  /// How the system answers a request for one of its identifiers.
  struct IdAnswer {
    double seconds = 0;
    bool fails = false;
    /// Given in place of the device's own identifier: the zero GUID when the user limits tracking, or empty.
    std::optional<QString> instead;
  };

  /// What a test may tell the device to get wrong. Kept for this run only.
  struct Knobs {
    /// Every call of the content provider throws; the solo stores still work.
    bool providerFails = false;
    bool deviceCapsFail = false;
    bool watcherFails = false;
    /// The package manager throws when asked for an app.
    bool packageManagerFails = false;
    bool keepsExitRecords = true;
    IdAnswer advertisingId;
    IdAnswer appSetId;
  };

  static constexpr int kOwnProviderVersionCode = 3;

  /// Raised when the player goes to the home screen.
  Event<> WentHome;
  /// A message that the push service delivers to this phone, and a link that the system hands to the app.
  Event<const PushMessaging::RemoteMessage&> PushSent;
  Event<QString> LinkSent;
  Knobs knobs;

  SimulatedDevice(const QString& profile, Journal& journal);
  ~SimulatedDevice() override;

  // This app, and the maker's others.
  QString OwnBundleId() const;
  QString OwnEnvironmentName() const;
  AppStore& OwnStore();
  const std::vector<std::unique_ptr<SisterApp>>& SisterApps() const { return _sisterApps; }
  /// Null for an app that the device does not know.
  SisterApp* Sister(const QString& bundleId) const;
  /// Another app of the maker, not installed yet.
  SisterApp& AddSisterApp(SisterApp::Facts facts);
  /// Without one, the sister apps cannot sign in.
  void SetAccountFactory(AccountFactory factory);
  bool HasAccounts() const { return static_cast<bool>(_accountFactory); }
  std::unique_ptr<SisterAppAccount> MakeAccount(const QString& bundleId, const QString& folder) const;

  bool IsOnline() const { return _isOnline; }
  void SetOnline(bool isOnline);

  /// Going home takes the focus from the app and pauses it, as minimising its window does. So does bringing
  /// another app or the browser to the front.
  bool IsHome() const { return _isHome; }
  void GoHome();
  void ComeBack();
  /// Shows the installed sister app, which the home screen then holds.
  void Launch(SisterApp& app);
  /// In the device's own browser, which is an app of its own.
  void OpenInBrowser(const QUrl& url);

  /// The Lightning wallets that the phone can install, none of them installed on a new one.
  const std::vector<std::unique_ptr<WalletApp>>& Wallets() const { return _wallets; }
  /// Null for a package that is no wallet.
  WalletApp* WalletOf(const QString& packageName) const;
  /// Brings the wallet to the front, as its icon does.
  void Open(WalletApp& wallet);
  /// As the system starts an app to view a link: the wallet of that package, or with none the first installed one
  /// whose prefixes take the link, comes to the front in a later frame with the link. Throws when none takes it.
  void ViewLink(const QString& link, const QString& packageName);

  /// A message of the push service: it lands in the tray, and reaches the running app's listeners.
  void SendPush(const PushMessaging::RemoteMessage& message);
  /// As a link that the system hands to the app.
  void SendLink(const QString& link) { LinkSent.Raise(link); }

  /// The program starts again, with the same arguments, once this run has ended.
  void RequestRestart();
  bool WantsRestart() const { return _wantsRestart; }
  /// While the player is away: the name of the app in front, or empty for the home screen.
  QString FrontApp() const { return _frontApp; }
  /// A screen of the system's own over the app, such as a full-screen ad, takes the focus and pauses the app as going
  /// home does, until it is taken away; coming back from the home screen meanwhile returns to that screen.
  void Cover();
  void Uncover();
  bool IsCovered() const { return _covers > 0; }

  /// The browser view that opens over the app, which keeps the focus.
  DeviceWebBrowser& InAppBrowser() { return _inAppBrowser; }
  /// The device's browser app, in front while the player is away.
  SimulatedBrowser& Browser() { return _browser; }
  SimulatedReviewPrompt& ReviewPrompt() { return _reviewPrompt; }
  DeviceClipboard& Clipboard() { return _clipboard; }
  SimulatedShareSheet& ShareSheet() { return _shareSheet; }
  NotificationTray& Tray() { return _tray; }
  /// Every mail that the server sends arrives here.
  DeviceMailbox& Mailbox() { return _mailbox; }
  /// The accounts of the Google and the Facebook sign-in on the phone, and their choosers.
  AccountChooser& GoogleAccounts() { return _googleAccounts; }
  AccountChooser& FacebookAccounts() { return _facebookAccounts; }
  /// Where the browsers find the pages that they can show, and the mailbox its mail, with the key of the server's
  /// mailbox.
  void SetWebServer(const QUrl& server, const QString& mailboxKey);

  /// Each is made once for the device.
  QString AdvertisingId();
  QString AppSetId();
  std::vector<AndroidSide::ExitRecord> ExitHistory() const { return _exits.All(); }

  /// On the main thread after `seconds`, and never before the next frame.
  void Later(double seconds, std::function<void()> work);
  /// From any thread.
  void OnDeviceThread(std::function<void()> work) { _thread.Post(std::move(work)); }
  Journal& GetJournal() const { return _journal; }
  QString Folder() const { return _folder; }

  void NoteChange();
  void SaveState();

 signals:
  void changed();
  void appsChanged();

 private:
  Task<> RunLater(double seconds, std::function<void()> work);
  QString IdNamed(const char* key);
  void Record(const char* what, bool isOn);
  /// Puts `frontApp` in front of this app, which loses the focus unless it has lost it already.
  void LeaveFor(const QString& frontApp);
  /// The app has the focus and runs while nothing is in front of it.
  void FollowFront(bool wasInFront);
  bool IsAppInFront() const { return !_isHome && _covers == 0; }

  QString _folder;
  Journal& _journal;
  Json _state;
  bool _isOnline = true;
  bool _isHome = false;
  int _covers = 0;
  QString _frontApp;
  std::unique_ptr<AppStore> _ownStore;
  std::vector<std::unique_ptr<SisterApp>> _sisterApps;
  std::vector<std::unique_ptr<WalletApp>> _wallets;
  bool _wantsRestart = false;
  AccountFactory _accountFactory;
  ExitRecords _exits;
  DeviceWebBrowser _inAppBrowser{*this};
  SimulatedBrowser _browser{*this};
  SimulatedReviewPrompt _reviewPrompt{_journal};
  DeviceMailbox _mailbox{*this};
  DeviceClipboard _clipboard;
  SimulatedShareSheet _shareSheet{_journal, _clipboard};
  NotificationTray _tray{*this};
  AccountChooser _googleAccounts{*this, "Google", "google-accounts.json", true};
  AccountChooser _facebookAccounts{*this, "Facebook", "facebook-accounts.json", false};
  DeviceThread _thread;
};
