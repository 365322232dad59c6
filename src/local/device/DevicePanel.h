// The panel that F2 opens over the app, with the simulated device's switches, and the home screen that covers the app
// while the player is away from it.
#pragma once

#include "engine/scene/Component.h"
#include "local/attribution/LocalAttribution.h"
#include "local/device/SimulatedDevice.h"

class DevicePanel : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  Q_PROPERTY(bool isOnline READ IsOnline NOTIFY deviceChanged)
  Q_PROPERTY(bool isHome READ IsHome NOTIFY deviceChanged)
  Q_PROPERTY(QList<QObject*> apps READ Apps NOTIFY appsChanged)
  Q_PROPERTY(QString frontApp READ FrontApp NOTIFY deviceChanged)
  Q_PROPERTY(DeviceWebBrowser* inAppBrowser READ InAppBrowser NOTIFY deviceChanged)
  Q_PROPERTY(SimulatedBrowser* browser READ Browser NOTIFY deviceChanged)
  Q_PROPERTY(SimulatedReviewPrompt* reviewPrompt READ ReviewPrompt NOTIFY deviceChanged)
  Q_PROPERTY(SimulatedShareSheet* shareSheet READ GetShareSheet NOTIFY deviceChanged)
  Q_PROPERTY(DeviceMailbox* mailbox READ Mailbox NOTIFY deviceChanged)
  Q_PROPERTY(AccountChooser* googleAccounts READ GoogleAccounts NOTIFY deviceChanged)
  Q_PROPERTY(AccountChooser* facebookAccounts READ FacebookAccounts NOTIFY deviceChanged)
  Q_PROPERTY(LocalAttribution* attribution READ Attribution CONSTANT)
  Q_PROPERTY(QList<QObject*> wallets READ Wallets NOTIFY deviceChanged)
  /// The wallet in front while the player is away, or null.
  Q_PROPERTY(WalletApp* frontWallet READ FrontWallet NOTIFY deviceChanged)
  Q_PROPERTY(DeviceClipboard* clipboard READ Clipboard NOTIFY deviceChanged)
  Q_PROPERTY(NotificationTray* tray READ Tray NOTIFY deviceChanged)

 public:
  static constexpr auto kTemplate = "Device/Panel";

  /// Opens the panel, which is made from its template on first use, or closes it.
  static void Toggle(SimulatedDevice& device);
  /// Makes the device's screens from their template, unless they are there, without opening the panel.
  static void Attach(SimulatedDevice& device) { Instance(device); }
  static void Open(SimulatedDevice& device) { Instance(device)->SetOpen(true); }
  static void Close(SimulatedDevice& device) { Instance(device)->SetOpen(false); }

  bool IsOpen() const { return _isOpen; }
  bool IsOnline() const { return _device && _device->IsOnline(); }
  bool IsHome() const { return _device && _device->IsHome(); }
  QList<QObject*> Apps() const;
  QString FrontApp() const { return _device ? _device->FrontApp() : QString(); }
  DeviceWebBrowser* InAppBrowser() const { return _device ? &_device->InAppBrowser() : nullptr; }
  SimulatedBrowser* Browser() const { return _device ? &_device->Browser() : nullptr; }
  SimulatedReviewPrompt* ReviewPrompt() const { return _device ? &_device->ReviewPrompt() : nullptr; }
  SimulatedShareSheet* GetShareSheet() const { return _device ? &_device->ShareSheet() : nullptr; }
  DeviceMailbox* Mailbox() const { return _device ? &_device->Mailbox() : nullptr; }
  AccountChooser* GoogleAccounts() const { return _device ? &_device->GoogleAccounts() : nullptr; }
  AccountChooser* FacebookAccounts() const { return _device ? &_device->FacebookAccounts() : nullptr; }
  static LocalAttribution* Attribution() { return LocalAttribution::Current(); }
  QList<QObject*> Wallets() const;
  WalletApp* FrontWallet() const;
  DeviceClipboard* Clipboard() const { return _device ? &_device->Clipboard() : nullptr; }
  NotificationTray* Tray() const { return _device ? &_device->Tray() : nullptr; }

  Q_INVOKABLE void ToggleOnline();
  Q_INVOKABLE void GoHome();
  Q_INVOKABLE void ComeBack();
  Q_INVOKABLE void ToggleInstalled(int app);
  Q_INVOKABLE void ToggleSignedIn(int app);
  Q_INVOKABLE void Close() { SetOpen(false); }
  Q_INVOKABLE void ToggleWalletInstalled(int wallet);
  Q_INVOKABLE void OpenWallet(int wallet);
  /// Pairs of "key=value" joined by "&", as the push's data; false for a text that holds none.
  Q_INVOKABLE bool SendPush(const QString& data);
  /// False for what is not one link.
  Q_INVOKABLE bool SendLink(const QString& link);

 signals:
  void openChanged();
  void deviceChanged();
  void appsChanged();

 private:
  static DevicePanel* Instance(SimulatedDevice& device);
  void SetDevice(SimulatedDevice& device);
  void SetOpen(bool isOpen);
  SisterApp* AppAt(int app) const;
  WalletApp* WalletAt(int wallet) const;

  QPointer<SimulatedDevice> _device;
  bool _isOpen = false;
};
