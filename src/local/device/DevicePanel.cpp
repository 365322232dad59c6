#include "local/device/DevicePanel.h"

#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

void DevicePanel::Toggle(SimulatedDevice& device) {
  DevicePanel* panel = Instance(device);
  panel->SetOpen(!panel->IsOpen());
}

DevicePanel* DevicePanel::Instance(SimulatedDevice& device) {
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

void DevicePanel::SetDevice(SimulatedDevice& device) {
  _device = &device;
  connect(&device, &SimulatedDevice::changed, this, &DevicePanel::deviceChanged);
  connect(&device, &SimulatedDevice::appsChanged, this, &DevicePanel::appsChanged);
  emit deviceChanged();
  emit appsChanged();
}

void DevicePanel::SetOpen(bool isOpen) {
  if (!isOpen && _device) _device->Mailbox().CloseMail();
  if (std::exchange(_isOpen, isOpen) != isOpen) emit openChanged();
}

SisterApp* DevicePanel::AppAt(int app) const {
  const auto apps = Apps();
  return app >= 0 && app < apps.size() ? static_cast<SisterApp*>(apps[app]) : nullptr;
}

#include "moc_DevicePanel.cpp"
