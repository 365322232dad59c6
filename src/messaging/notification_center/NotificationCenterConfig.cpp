/*
 * Returns the living centre if there is one and only otherwise instantiates the template, so
 * repeated calls do not add centres.
 */
#include "messaging/notification_center/NotificationCenterConfig.h"

#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/lifetime/GameSdk.h"
#include "messaging/notification_center/NotificationCenterManager.h"

NotificationCenterManager* NotificationCenterConfig::GetOrCreateNotificationCenter() {
  if (NotificationCenterManager* existing = NotificationCenterManager::Instance()) return existing;
  if (!_template) throw InvalidOperationError("the notification centre has no template");
  QQuickItem* made = Resources::Instantiate(_template);
  // Until the centre is returned, the new item belongs to this call: a template without a manager,
  // or a failing step, destroys it before the error goes on, so no half-made overlay stays in the
  // scene.
  try {
    auto* centre = Find::InChildren<NotificationCenterManager>(made);
    if (!centre) throw InvalidOperationError("the notification centre's template holds no NotificationCenterManager");
    if (!GameSdk::IsCreated()) Scenes::MakePersistent(made);
    return centre;
  } catch (...) {
    SceneObject::Destroy(made);
    throw;
  }
}

NotificationCenterManager* NotificationCenterConfig::FindOrCreate() {
  if (NotificationCenterManager* existing = NotificationCenterManager::Instance()) return existing;
  // The asset is looked up only when no centre exists.
  NotificationCenterConfig* config = Retrieve();
  if (!config) throw InvalidOperationError(QString("the asset '") + kResourceLocation + "' is missing");
  return config->GetOrCreateNotificationCenter();
}

#include "moc_NotificationCenterConfig.cpp"
