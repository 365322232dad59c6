/*
 * Shows the window in its phone or tablet form, and on Continue hands the question to
 * AttributionHandler, whose close event then brings DismissWindow. AttWindowWaiter opens the
 * window through SetActivePanel and polls IsDisplayed, so hiding the panel ends that wait.
 */
#include "shell/consent/AttWindowHandler.h"

#include <QSysInfo>

#include "ads/attribution/AttributionHandler.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/TabletHelper.h"

void AttWindowHandler::OnStart() {
  AttributionHandler::EnsureCreated();
}

void AttWindowHandler::OnContinueButtonPressed() {
  Console::Log("ATTWindowHandler: Continue button pressed.");
  // The window stays until the system's own question has been answered.
  AttributionHandler::OnUserClosedAttDialog.Subscribe(this, &AttWindowHandler::DismissWindow);
  // Asked last, so that an answer that comes at once still finds DismissWindow subscribed.
  AttributionHandler::AskForTrackingPermission();
}

void AttWindowHandler::DismissWindow() {
  Console::Log("Dismissing ATT Window");
  SceneObject::SetActive(Panel(), false);
  SceneObject::SetActive(alertWindow, false);
  AttributionHandler::OnUserClosedAttDialog.Unsubscribe(this, &AttWindowHandler::DismissWindow);
}

void AttWindowHandler::SetActivePanel(bool active) {
  SetPanelTitle();
  SceneObject::SetActive(Panel(), active);
  SceneObject::SetActive(IsTablet() ? iPhonePanel : iPadPanel, false);
  SceneObject::SetActive(alertWindow, active);
}

void AttWindowHandler::SetPanelTitle() {
  const QList<QQuickItem*> parts = SceneObject::ChildrenOf(Panel());
  // The heading is the first child of the panel's second child; with fewer parts the title stays
  // as it is.
  const QList<QQuickItem*> heading = parts.size() > 1 ? SceneObject::ChildrenOf(parts[1]) : QList<QQuickItem*>();
  if (!heading.isEmpty()) heading[0]->setProperty("text", Format("You're on iOS {0}", GetDeviceVersion()));
}

bool AttWindowHandler::IsTablet() const {
  return TabletHelper::IsTablet();
}

bool AttWindowHandler::IsDisplayed() const {
  return alertWindow && (SceneObject::IsActiveInHierarchy(iPadPanel) || SceneObject::IsActiveInHierarchy(iPhonePanel));
}

QString AttWindowHandler::GetDeviceVersion() {
  return VersionFrom(QSysInfo::productType() + " " + QSysInfo::productVersion());
}

QString AttWindowHandler::VersionFrom(const QString& systemDescription) {
  const QString last = systemDescription.section(' ', -1);
  // For "ios 17.2.1" the last word is "17.2.1", its second point is at index 4, and left(4) gives
  // "17.2". For "17" the inner search gives -1, so the outer one starts at 0 and finds none
  // either.
  const qsizetype secondPoint = last.indexOf('.', last.indexOf('.') + 1);
  return secondPoint < 0 ? last : last.left(secondPoint);
}

#include "moc_AttWindowHandler.cpp"
