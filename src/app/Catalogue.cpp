/*
 * Maps the names that the program asks for to the QML and JSON files built into it. `Register`
 * enters the scenes and the general resources, then calls one helper for the streak templates and
 * one for the slide presets. Many keys are constants of the class they belong to, so they are
 * spelled in one place; keys written out as text must match their users letter by letter.
 */
#include "app/Catalogue.h"

#include "ads/attribution/AttributionHandler.h"
#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "data/config/SerializedGameConfig.h"
#include "devtools/menu/DeveloperMenu.h"
#include "engagement/streak_claim/StreakPointClaimButton.h"
#include "engagement/streak_panel/StreakTemplates.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "framework/environment/AppVersionInfo.h"
#include "game/rewards/GameCanvasLoader.h"
#include "game/rewards/RewardTiers.h"
#include "local/ads/AdScreens.h"
#include "local/device/DevicePanel.h"
#include "messaging/chains/DeepLinkEventProcessorConfig.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"
#include "messaging/chains/ReferralEventProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterConfig.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/navigation/UIController.h"
#include "ui/widgets/BlockingOverlay.h"
#include "ui/widgets/RawImageUvScroller.h"

namespace {

// Takes a path relative to the QML root, without a leading slash. Files outside that root, such as
// the JSON settings, are registered with a full `QUrl` instead.
QUrl Qml(const QString& file) {
  return {"qrc:/Keltrum/" + file};
}

/// The slides with which the dashboard's main views come and go, named after the side they use.
void RegisterSlidePresets() {
  constexpr double kSlideSeconds = 0.35;
  // x runs from left to right and y from top to bottom, so -1 means the left or the top side.
  const auto slide = [](double x, double y) { return ViewPreset{.offset = {x, y}, .seconds = kSlideSeconds}; };
  const QString category = UIController::kSLIDE_PRESET_CATEGORY;
  // A view that comes from a side, or leaves to it, waits there while it is hidden.
  for (const QString prefix : {"From", "To"}) {
    // Prefix and side form the name, so "FromLeft" and "ToLeft" share the offset (-1, 0). The loop
    // makes eight presets.
    ViewPreset::Register(category, prefix + "Left", slide(-1, 0));
    ViewPreset::Register(category, prefix + "Right", slide(1, 0));
    ViewPreset::Register(category, prefix + "Top", slide(0, -1));
    ViewPreset::Register(category, prefix + "Bottom", slide(0, 1));
  }
  // Stands outside the loop because it has no side and so no prefix; it keeps the defaults of
  // `ViewPreset` instead of the slides' 0.35 seconds.
  ViewPreset::Register(category, "None", {});
}

/// The streak interface lies in no scene: its pieces are templates that loaders make on demand, found by these keys:
/// the theme, the reward items, a badge and a mascot for each tier and for a tier beyond them, the panels, and the
/// pop-ups over the streak window.
void RegisterStreakTemplates() {
  Resources::Register(StreakTheme::kResourceLocation, Qml("engagement/streaks/StreakThemeAsset.qml"));
  Resources::Register(StreakPointClaimButton::kPointsGiftWindowTemplate,
                      Qml("messaging/notification_center/PointsGiftWindowView.qml"));
  // Each pair holds a key and the bare name of its QML file. The name can't be derived from the
  // key: "streak/rewards/receptacle" leads to TokenReceptacleReward.
  const std::pair<const char*, const char*> rewards[] = {
      {"streak/rewards/player-points", "PlayerPointsReward"},
      {"streak/rewards/streak-points", "StreakPointsReward"},
      {"streak/rewards/streak-tokens", "StreakTokensReward"},
      {"streak/rewards/keep-streak", "KeepStreakReward"},
      {"streak/rewards/receptacle", "TokenReceptacleReward"},
      {"streak/rewards/daily-consumption", "DailyConsumptionReward"},
  };
  for (const auto& [key, file] : rewards) {
    Resources::Register(key, Qml(QString("engagement/quests/rewards/%1.qml").arg(file)));
  }
  // Tiers count from 0, so the last file has the number `kTierCount - 1`. Raising the count calls
  // for a new badge file here and a new mascot file for the loop below.
  for (int tier = 0; tier < StreakTemplates::kTierCount; ++tier) {
    Resources::Register(StreakTemplates::BadgeOfTier(tier),
                        Qml(QString("engagement/streak_panel/badges/StreakBadgeTier%1.qml").arg(tier)));
  }
  Resources::Register(StreakTemplates::kDefaultBadge, Qml("engagement/streak_panel/badges/StreakBadgeDefault.qml"));
  for (int tier = 0; tier < StreakTemplates::kTierCount; ++tier) {
    Resources::Register(StreakTemplates::MascotOfTier(tier),
                        Qml(QString("engagement/progression/mascots/StreakMascotTier%1.qml").arg(tier)));
  }
  Resources::Register(StreakTemplates::kDefaultMascot, Qml("engagement/progression/mascots/StreakMascotDefault.qml"));
  Resources::Register(StreakTemplates::kPanel, Qml("engagement/streak_panel/StreakPointPanel.qml"));
  Resources::Register(StreakTemplates::kPointAnimation, Qml("engagement/streak_animation/InGameStreakPanel.qml"));
  Resources::Register(StreakTemplates::kQuestProgressAnimation,
                      Qml("engagement/streak_animation/QuestProgressPopup.qml"));
  Resources::Register(StreakTemplates::kWindow, Qml("engagement/streak_window/StreakWindowView.qml"));
  Resources::Register(StreakTemplates::kInfoWindow, Qml("engagement/progression/StreakInfoWindowView.qml"));
  Resources::Register(StreakTemplates::kKeptStreakPopup, Qml("engagement/receptacles/KeptStreakPopup.qml"));
}

}  // namespace

void Catalogue::Register() {
  // `App::kFirstScene` has the same text, so renaming this scene means changing both.
  Scenes::Register("boot", Qml("app/scenes/BootScene.qml"));
  Scenes::Register("splash", Qml("app/scenes/SplashScene.qml"));
  Scenes::Register("loading", Qml("app/scenes/LoadingScene.qml"));
  Scenes::Register("game", Qml("app/scenes/GameScene.qml"));
  Scenes::Register("dashboard", Qml("app/scenes/DashboardScene.qml"));

  // The first three of these are JSON files outside the QML root; the game configuration after
  // them is a QML file.
  Resources::Register(AppVersionInfo::kZORVO_SDK_VERSION, QUrl("qrc:/versions/ZorvoSDK_version.json"));
  Resources::Register(AppVersionInfo::kSHARED_SDK_VERSION, QUrl("qrc:/versions/SharedSDK_version.json"));
  Resources::Register(AppSettings::kResourcePath, QUrl("qrc:/settings/AppSettings.json"));
  Resources::Register(SerializedGameConfig::kResourceLocation, Qml("data/config/GameConfigAsset.qml"));

  Resources::Register(Constants::Templates::ALERT, Qml("shell/alerts/AlertWindow.qml"));
  Resources::Register(AttributionHandler::kRESOURCE_PATH, Qml("ads/attribution/AttributionHandlerTemplate.qml"));
  Resources::Register(TermsAgreement::kRESOURCE_PATH, Qml("shell/consent/TermsWindow.qml"));
  Resources::Register(BlockingOverlay::kResourceLocation, Qml("ui/widgets/BlockingOverlayAsset.qml"));
  Resources::Register(DeepLinkEventProcessorConfig::kResourceLocation,
                      Qml("messaging/chains/DeepLinkEventProcessorAsset.qml"));
  Resources::Register(NotificationCenterEventProcessorConfig::kResourceLocation,
                      Qml("messaging/chains/NotificationCenterEventProcessorAsset.qml"));
  Resources::Register(NotificationCenterConfig::kResourceLocation,
                      Qml("messaging/notification_center/NotificationCenterConfigAsset.qml"));
  Resources::Register(ReferralEventProcessorConfig::kResourceLocation,
                      Qml("messaging/chains/ReferralEventProcessorAsset.qml"));
  Resources::Register(NotificationEventProcessorConfig::kResourceLocation,
                      Qml("messaging/chains/NotificationEventProcessorAsset.qml"));
  Resources::Register(RawImageUvScroller::kTileTemplate, Qml("ui/widgets/UvScrollerTile.qml"));
  // The device panel, the developer menu and the ad overlay are entered without asking for the
  // kind of build, so a switch that hides them has to act elsewhere.
  Resources::Register(DevicePanel::kTemplate, Qml("local/device/DeviceOverlay.qml"));
  Resources::Register(DeveloperMenu::kTemplate, Qml("devtools/menu/DeveloperMenuPanel.qml"));
  Resources::Register(DeveloperMenu::kOpenerTemplate, Qml("devtools/menu/DeveloperMenuOpener.qml"));
  Resources::Register(AdScreens::kTemplate, Qml("local/ads/AdOverlay.qml"));
  Resources::Register(GameCanvasLoader::kTemplate, Qml("game/rewards/GameCanvas.qml"));
  // A tier names up to three effects, and a name serves as both key and file name: an effect
  // called "Big" would be read from game/rewards/Big.qml.
  for (const RewardTiers::Tier& tier : RewardTiers::kTiers) {
    for (const char* name : {tier.explosion, tier.text, tier.confetti}) {
      // A null pointer means that the tier lacks this effect; without the test it would become an
      // empty text and lead to a file named ".qml". A name shared by two tiers is registered again
      // with the same file.
      if (name) Resources::Register(name, Qml(QString("game/rewards/%1.qml").arg(name)));
    }
  }

  // Neither helper takes a value from the entries above or from the other.
  RegisterStreakTemplates();
  RegisterSlidePresets();
}
