#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/FrameworkHooks.h"
#include "framework/conditions/ConditionallyActiveScriptCondition.h"
#include "support/Driver.h"

using namespace testing;

namespace {

using Cases = std::initializer_list<std::pair<const char*, bool>>;

void ExpectMet(Driver& app, Cases cases) {
  for (const auto& [qml, isMet] : cases) {
    const auto* item = app.Instantiate(QString("Item { %1 }").arg(qml));
    EXPECT_EQ(item->findChild<Condition*>()->IsMet(), isMet) << qml;
  }
}

TEST(Conditions, InAPlainBuildBeforeAnyFeatureHasStarted) {
  Driver app;
  ExpectMet(app, {{"LogicalAndOperator {}", true},
                  {"LogicalOrOperator {}", true},
                  {"LogicalOrOperator { CheatingBuild {} }", false},
                  {"LogicalOrOperator { CheatingBuild {} LogicalAndOperator {} }", true},
                  {"LogicalAndOperator { LogicalAndOperator {} CheatingBuild {} }", false},
                  {"AccountTypeCondition { isLimitedAccount: true; requireAuthenticated: true }", true},
                  {"AccountTypeCondition { isFullAccount: true }", false},
                  {"EnvironmentCondition { isProduction: true }", true},
                  {"EnvironmentCondition { isStaging: true; isDebugBuild: true }", false},
                  {"PlatformCondition { isAndroid: true }", true},
                  {"PlatformCondition { isIos: true }", false},
                  {"ShakeCondition {}", false},
                  {"ShakeCondition { invertToggle: true }", true},
                  {"TestLoopCondition { requiresTestLoop: true }", false},
                  {"TestLoopCondition { requiresNotTestLoop: true }", true},
                  {"AdQualityCondition {}", false},
                  {"AdQualityCondition { adQualityInstalled: true }", true}});
}

TEST(Conditions, FollowTheBuildTheFeaturesAndTheOpenScenes) {
  Driver app({.build = {.isStaging = true, .isDebug = true, .isIos = true}});
  auto& hooks = FrameworkHooks::Get();
  hooks.isLimitedAccount = hooks.isUserAuthenticated = [] { return false; };
  hooks.shakeToggleState = hooks.isTestScenario = [] { return true; };
  app.DefineScene("dashboard", "Item {}");
  app.DefineScene("loading", "Item {}");
  app.Await(Scenes::Load("dashboard"));
  app.Await(Scenes::Load("loading", Scenes::Mode::Additive));
  ExpectMet(app, {{"AccountTypeCondition { isFullAccount: true }", true},
                  {"AccountTypeCondition { isFullAccount: true; requireAuthenticated: true }", false},
                  {"EnvironmentCondition { isProduction: true }", false},
                  {"EnvironmentCondition { isStaging: true }", true},
                  {"EnvironmentCondition { isDebugBuild: true }", true},
                  {"PlatformCondition { isAndroid: true }", false},
                  {"PlatformCondition { isIos: true }", true},
                  {"ShakeCondition {}", true},
                  {"TestLoopCondition { requiresTestLoop: true }", true},
                  {"TestLoopCondition { requiresNotTestLoop: true }", false},
                  {"SceneCheckerCondition { inGameScene: true; inSplashScene: true; inBootScene: true }", false},
                  {"SceneCheckerCondition { inLoadingScene: true }", true},
                  {"SceneCheckerCondition { inLoadingScene: true; sceneMustBeActive: true }", false},
                  {"SceneCheckerCondition { inDashboardScene: true; sceneMustBeActive: true }", true}});
}

TEST(Conditions, AMemberThatIsGoneIsNotMet) {
  Driver app;
  const auto* item = app.Instantiate(R"(Item {
    Item { ConditionallyActiveScriptCondition { id: toggle } }
    LogicalAndOperator { conditions: [toggle] }
  })");
  const auto* all = item->findChild<LogicalAndOperator*>();
  EXPECT_TRUE(all->IsMet());
  SceneObject::Destroy(item->childItems().first());
  app.Step(2);
  EXPECT_FALSE(all->IsMet());
}

TEST(ConditionallyActive, SwitchesTheOtherSideOffOnlyWhenToldTo) {
  Driver app;
  auto* item = app.Instantiate(R"(Item {
    id: root
    property bool deactivates: true
    property string heard
    readonly property string shown: (yes.visible ? "yes" : "") + (no.visible ? "no" : "")
    Item { id: yes }
    Item { id: no }
    ConditionallyActiveScriptCondition { id: toggle; toUpdateOnToggleChanged: [rule] }
    ConditionallyActive {
      id: rule
      condition: toggle
      recheckConditions: ConditionallyActive.None
      deactivateConditionMetTargetsIfConditionNotMet: root.deactivates
      deactivateConditionNotMetTargetsIfConditionMet: root.deactivates
      conditionMetTargets: [null, yes]
      conditionNotMetTargets: [no]
      onConditionMet: root.heard += "+"
      onConditionNotMet: root.heard += "-"
    }
  })");
  auto* toggle = Find::On<ConditionallyActiveScriptCondition>(item);
  const auto shownAfter = [&](bool isOn, bool deactivates) {
    item->setProperty("deactivates", deactivates);
    toggle->SetToggled(isOn);
    return item->property("shown").toString();
  };
  EXPECT_EQ(shownAfter(true, true), "yesno");
  EXPECT_EQ(shownAfter(false, true), "no");
  EXPECT_EQ(shownAfter(true, false), "yesno");
  EXPECT_EQ(shownAfter(false, false), "yesno");
  EXPECT_EQ(shownAfter(true, true), "yes");
  toggle->Toggle();
  Find::On<ConditionallyActive>(item)->RecheckConditions();
  EXPECT_EQ(item->property("heard").toString(), "-+-+--");
}

TEST(ConditionallyActive, EachFlagListensToItsOwnEventEvenWhileDisabled) {
  Driver app;
  app.DefineScene("extra", "Item {}");
  auto& hooks = FrameworkHooks::Get();
  const std::pair<QString, std::function<void()>> events[] = {
      {"OnSceneLoaded", [&] { app.Await(Scenes::Load("extra", Scenes::Mode::Additive)); }},
      {"OnActiveSceneChanged", [] { Scenes::SetActive(Scenes::Named("extra")); }},
      {"OnUserIdentityChange", [&] { hooks.identityChanged.Raise(); }},
      {"OnShakeToggleChanged", [&] { hooks.shakeToggleChanged.Raise(); }},
      {"OnUserRewardConfigUpdated", [&] { hooks.userRewardConfigUpdated.Raise(); }},
      {"OnRemoteConfigReady", [&] { hooks.remoteConfigBecameReady.Raise(); }},
      {"OnSceneUnloaded", [] { Scenes::Unloaded.Raise("other"); }},
  };
  QStringList checked;
  const auto addRule = [&](const QString& flag) {
    auto* item = app.Instantiate(QString(R"(Item { ConditionallyActive {
      enabled: false; recheckConditions: ConditionallyActive.%1; condition: LogicalAndOperator {}
    } })")
                                     .arg(flag));
    QObject::connect(Find::On<ConditionallyActive>(item), &ConditionallyActive::conditionMet,
                     [&checked, flag] { checked << flag; });
  };
  for (const auto& [flag, raise] : events) addRule(flag);
  addRule("All");
  for (const auto& [flag, raise] : events) {
    raise();
    EXPECT_THAT(std::exchange(checked, {}), ElementsAre(flag, "All"));
  }
}

TEST(ConditionallyActive, ComplainsOfAMissingConditionOrEffect) {
  Driver app;
  const auto* item = app.Instantiate("Item { ConditionallyActive { onConditionMet: enabled = false } }");
  EXPECT_FALSE(item->findChild<ConditionallyActive*>()->IsConditionMet());
  app.Instantiate("Item { ConditionallyActive { condition: CheatingBuild {} } }");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("no condition set!", "no targets or listeners set!"));
}

}  // namespace
