/*
 * Puts the app version, build number and SDK version into the text item once, at start; later
 * property changes do not refresh it.
 */
#include "ui/widgets/GameVersionDisplay.h"

#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/core/Text.h"

void GameVersionDisplay::OnStart() {
  const QString version =
      Format("{0}({1}) SDK: {2}", Application::Version(), GameConfig::BuildNumber(), GameConfig::SDKversion());
  if (versionText) versionText->setProperty("text", includeVersionPrefix ? "Version: " + version : version);
}

#include "moc_GameVersionDisplay.cpp"
