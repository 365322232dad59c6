// The configuration asset that finds the scene's notification centre, or makes one from its template.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>

#include "framework/assets/LazyAssetSingleton.h"

class NotificationCenterManager;

class NotificationCenterConfig : public LazyAssetSingleton<NotificationCenterConfig> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* notificationCenterManagerTemplate MEMBER _template)

 public:
  static constexpr auto kResourceLocation = "Notification Center Config";

  /// The centre of the loaded scenes; without one, a new one from the template, which outlives scene loads unless
  /// the platform's root object holds the screens. Throws when the template makes no centre.
  NotificationCenterManager* GetOrCreateNotificationCenter();

  /// The same through the asset. Throws when the asset is missing.
  static NotificationCenterManager* FindOrCreate();

 private:
  QQmlComponent* _template = nullptr;
};
