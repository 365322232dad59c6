// Asks the server which promotional card the dashboard shows, downloads its clip and makes the card; without one,
// it takes itself off the dashboard for the visit.
#pragma once

#include <QQmlComponent>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class Polaroid;

class PolaroidAd : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* polaroidTemplate MEMBER polaroidTemplate)

 public:
  static constexpr auto kPOLAROID_FUNCTION = "getPolaroid_V3";
  static constexpr auto kPlacement = "dashboard";

  QQmlComponent* polaroidTemplate = nullptr;

  Task<> InitializePolaroid();
  void CreatePolaroid(const QString& videoFile, const QString& videoUrl, const QString& landingUrl,
                      const QString& bundleId, const QString& topText, const QString& bottomLeftText,
                      const QString& bottomRightText);
  void DestroyPolaroidIfPresent();

 protected:
  void OnStart() override;

 private:
  Routine InitializeWhenUserIsKnown();

  std::optional<Json> _existingData;
  QPointer<QQuickItem> _polaroidInstance;
  bool _busyFetchingPolaroidData = false;
};
