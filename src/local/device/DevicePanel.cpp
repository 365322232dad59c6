/*
 * Keeps one panel alive and turns what its screen asks for into calls on the simulated device. The
 * panel is built from a template on first use, made persistent and then tied to the device, whose
 * signals it passes on as its own so that bound properties are read again. Requests carry an index
 * or typed text, which is checked here before the device sees it.
 */
#include "local/device/DevicePanel.h"

#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "local/services/LinkHandOver.h"

void DevicePanel::Toggle(SimulatedDevice& device) {
  DevicePanel* panel = Instance(device);
  panel->SetOpen(!panel->IsOpen());
}

DevicePanel* DevicePanel::Instance(SimulatedDevice& device) {
  // The pointer clears itself when the panel is destroyed, and the next call then builds a new
  // one. A live panel keeps the device it was built with.
  static QPointer<DevicePanel> panel;
  if (IsLive(panel)) return panel;

  QQmlComponent* source = Resources::LoadTemplate(kTemplate);
  QQuickItem* item = source ? Resources::Instantiate(source) : nullptr;
  panel = Find::On<DevicePanel>(item);
  if (!panel) throw InvalidOperationError("The device panel's template is missing or carries no DevicePanel");
  Scenes::MakePersistent(item);
  panel->SetDevice(device);
  return panel;
}

QList<QObject*> DevicePanel::Apps() const {
  QList<QObject*> apps;
  if (_device) {
    for (const auto& app : _device->SisterApps()) apps << app.get();
  }
  return apps;
}

void DevicePanel::ToggleOnline() {
  if (_device) _device->SetOnline(!_device->IsOnline());
}

void DevicePanel::GoHome() {
  if (_device) _device->GoHome();
}

void DevicePanel::ComeBack() {
  if (_device) _device->ComeBack();
}

void DevicePanel::ToggleInstalled(int app) {
  if (SisterApp* sister = AppAt(app)) sister->SetInstalled(!sister->IsInstalled());
}

void DevicePanel::ToggleSignedIn(int app) {
  if (SisterApp* sister = AppAt(app)) sister->ToggleSignedIn();
}

QList<QObject*> DevicePanel::Wallets() const {
  QList<QObject*> wallets;
  if (_device) {
    for (const auto& wallet : _device->Wallets()) wallets << wallet.get();
  }
  return wallets;
}

// Matches by name, so null also means that the app in front is not one of the wallets.
WalletApp* DevicePanel::FrontWallet() const {
  if (!_device || _device->FrontApp().isEmpty()) return nullptr;
  for (const auto& wallet : _device->Wallets()) {
    if (wallet->Name() == _device->FrontApp()) return wallet.get();
  }
  return nullptr;
}

void DevicePanel::ToggleWalletInstalled(int wallet) {
  if (WalletApp* found = WalletAt(wallet)) found->SetInstalled(!found->IsInstalled());
}

void DevicePanel::OpenWallet(int wallet) {
  WalletApp* found = WalletAt(wallet);
  if (!found || !found->IsInstalled()) return;
  // SetOpen also closes the open mail before the wallet comes to the front.
  SetOpen(false);
  _device->Open(*found);
}

bool DevicePanel::SendPush(const QString& data) {
  if (!_device) return false;
  static int sent = 0;
  PushMessaging::RemoteMessage message{.messageId = QString("simulated-%1").arg(++sent)};
  // Only the first "=" splits a pair: "a=1&b=x=y" gives a the value "1" and b the value "x=y". A
  // pair such as "a" or "=1" refuses the whole push.
  for (const QString& pair : data.split('&', Qt::SkipEmptyParts)) {
    const qsizetype equals = pair.indexOf('=');
    if (equals <= 0) return false;
    message.data[pair.left(equals).trimmed()] = pair.mid(equals + 1).trimmed();
  }
  if (message.data.empty()) return false;
  _device->SendPush(message);
  return true;
}

bool DevicePanel::SendLink(const QString& link) {
  if (!_device || !LinkHandOver::IsAcceptable(link.trimmed())) return false;
  _device->SendLink(link.trimmed());
  return true;
}

void DevicePanel::SetDevice(SimulatedDevice& device) {
  _device = &device;
  connect(&device, &SimulatedDevice::changed, this, &DevicePanel::deviceChanged);
  connect(&device, &SimulatedDevice::appsChanged, this, &DevicePanel::appsChanged);
  // The template was instantiated before there was a device, so bindings made then have read null
  // or false.
  emit deviceChanged();
  emit appsChanged();
}

void DevicePanel::SetOpen(bool isOpen) {
  // The mail closes even if the panel was closed already, while openChanged needs a real change.
  if (!isOpen && _device) _device->Mailbox().CloseMail();
  if (std::exchange(_isOpen, isOpen) != isOpen) emit openChanged();
}

SisterApp* DevicePanel::AppAt(int app) const {
  const auto apps = Apps();
  // The cast is unchecked and relies on Apps listing nothing but sister apps.
  return app >= 0 && app < apps.size() ? static_cast<SisterApp*>(apps[app]) : nullptr;
}

WalletApp* DevicePanel::WalletAt(int wallet) const {
  if (!_device || wallet < 0 || wallet >= std::ssize(_device->Wallets())) return nullptr;
  return _device->Wallets()[wallet].get();
}

#include "moc_DevicePanel.cpp"
