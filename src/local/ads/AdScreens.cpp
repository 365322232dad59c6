/*
 * Makes the one persistent AdScreens item from its template on the first call and hands it the
 * mediation and quality objects; while that item lives, a further call returns at once and changes
 * nothing.
 */
#include "local/ads/AdScreens.h"

#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

void AdScreens::Attach(LocalAdMediation& mediation, LocalAdQuality& quality) {
  static QPointer<AdScreens> screens;
  if (IsLive(screens)) return;

  QQmlComponent* source = Resources::LoadTemplate(kTemplate);
  QQuickItem* item = source ? Resources::Instantiate(source) : nullptr;
  screens = Find::On<AdScreens>(item);
  if (!screens) throw InvalidOperationError("The ad screens' template is missing or carries no AdScreens");
  Scenes::MakePersistent(item);
  screens->_mediation = &mediation;
  screens->_quality = &quality;
  emit screens->attached();
}

#include "moc_AdScreens.cpp"
