#include "app/Catalogue.h"

#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "data/config/SerializedGameConfig.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "framework/environment/AppVersionInfo.h"
#include "local/device/DevicePanel.h"
#include "shell/consent/TermsAgreement.h"

namespace {

QUrl Qml(const QString& file) {
  return {"qrc:/Keltrum/" + file};
}

}  // namespace

void Catalogue::Register() {
  Scenes::Register("game", Qml("app/scenes/GameScene.qml"));
  Scenes::Register("title", Qml("app/scenes/TitleScene.qml"));

  Resources::Register(AppVersionInfo::kZORVO_SDK_VERSION, QUrl("qrc:/versions/ZorvoSDK_version.json"));
  Resources::Register(AppVersionInfo::kSHARED_SDK_VERSION, QUrl("qrc:/versions/SharedSDK_version.json"));
  Resources::Register(AppSettings::kResourcePath, QUrl("qrc:/settings/AppSettings.json"));
  Resources::Register(SerializedGameConfig::kResourceLocation, Qml("data/config/GameConfigAsset.qml"));

  Resources::Register(Constants::Templates::ALERT, Qml("shell/alerts/AlertWindow.qml"));
  Resources::Register(TermsAgreement::kRESOURCE_PATH, Qml("shell/consent/TermsWindow.qml"));
  Resources::Register(DevicePanel::kTemplate, Qml("local/device/DeviceOverlay.qml"));
}
