/*
 * Settles whether server functions are to be emulated and announces it with `configFinished`. The
 * start hides the popup and asks for no emulation, so nothing has to wait for an answer. If the
 * popup is shown later, either button replaces that choice, emits the signal again and destroys
 * the item, so listeners must cope with more than one signal.
 */
#include "devtools/hooks/EmulatorConfigHandler.h"

#include "engine/scene/SceneObject.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"

using EnvironmentHelper::EmulationState;

void EmulatorConfigHandler::OnStart() {
  SceneObject::SetActive(configPopup, false);
  emit configFinished();
  EnvironmentHelper::SetDesiredEmulationState(EmulationState::No);
}

void EmulatorConfigHandler::OnEmulatePressed() {
  EnvironmentHelper::SetDesiredEmulationState(EmulationState::Yes);
  const QString address = EnteredAddress();
  // Compared without regard to case, so the stored address is not written again when just its
  // letter case differs.
  if (EnvironmentHelper::EmulatorIPAddress().compare(address, Qt::CaseInsensitive) != 0) {
    EnvironmentHelper::SetEmulatorIPAddress(address);
  }
  ULog::Log("Function emulation desired on " + address);
  emit configFinished();
  SceneObject::Destroy(Item());
}

void EmulatorConfigHandler::OnDoNotEmulatePressed() {
  EnvironmentHelper::SetDesiredEmulationState(EmulationState::No);
  emit configFinished();
  SceneObject::Destroy(Item());
}

QString EmulatorConfigHandler::EnteredAddress() const {
  return ipAddressField ? ipAddressField->property("text").toString() : QString();
}

#include "moc_EmulatorConfigHandler.cpp"
