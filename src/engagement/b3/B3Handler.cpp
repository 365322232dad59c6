/*
 * Switches the wallet's dashboard items on and off, guided by two stored flags: tutorial done and
 * warning shown. Enabling the component hides everything; `SetUp`, when run, waits for the user
 * data and reveals the button and the warning if both switches are on. Pressing the button sets
 * both flags, ends the blinking and opens the overview window. `ResetDeprecationWarning` clears
 * the warning's flag and lets live handlers show it again.
 */
#include "engagement/b3/B3Handler.h"

#include "data/user_data/UserDataManager.h"
#include "engagement/b3/B3Wallet.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "shell/sound/SoundEffects.h"

const ULogPrefixer& B3Handler::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<B3Handler>();
  return log;
}

bool B3Handler::HasShownDeprecationWarning() {
  return Preferences::GetInt(kWARNING_SHOWN) == 1;
}

void B3Handler::SetHasShownDeprecationWarning(bool hasShown) {
  Preferences::SetInt(kWARNING_SHOWN, hasShown ? 1 : 0);
  Preferences::Save();
}

void B3Handler::ResetDeprecationWarning() {
  // Must come before the loop: `ShowDeprecationWarning` reads this flag to choose between blinking
  // and hiding.
  SetHasShownDeprecationWarning(false);
  Console::Log("B3 deprecation warning reset.");
  if (!Application::IsPlaying()) return;
  for (B3Handler* handler : Find::AllOfType<B3Handler>(Find::Inactive::Include)) {
    Log().Log("Resetting ui in existing B3Handler instance: " + handler->Name());
    handler->ShowDeprecationWarning();
  }
}

void B3Handler::OnEnable() {
  HideAll();
}

void B3Handler::HideAll() {
  SceneObject::SetActive(dashboardButton, false);
  SceneObject::SetActive(walletOverview, false);
  SceneObject::SetActive(tutorial, false);
  SceneObject::SetActive(deprecationWarning, false);
}

Routine B3Handler::SetUp() {
  co_await Wait::Until([] { return UserDataManager::IsCreated(); });
  // One switch that is off is enough to hide everything, whatever the stored flags say.
  if (!_walletEnabled || !_eventEnabled) co_return HideAll();
  SceneObject::SetActive(dashboardButton, true);
  ShowDeprecationWarning();
  if (Preferences::GetInt(kTUTORIAL_DONE) == 1) co_return;
  Log().Log("First time B3 user. Generating wallet and showing tutorial!");
  // Throws: no wallet can be made any more, which ends the set-up before the tutorial shows.
  B3Wallet::GenerateWallet();
}

void B3Handler::ShowDeprecationWarning() {
  // The blink never ends by itself, so without this a repeated call would stack a second endless
  // sequence on the same icon.
  StopDeprecationWarning();
  if (HasShownDeprecationWarning()) return SceneObject::SetActive(deprecationWarning, false);
  SceneObject::SetActive(deprecationWarning, true);
  // The callback keeps its own guarded pointer, so painting does nothing once the icon is
  // destroyed.
  const QPointer<QQuickItem> icon = deprecationWarningIcon;
  const auto paint = [icon](const QColor& colour) {
    if (icon) icon->setProperty("color", colour);
  };
  paint(deprecationWarningColorStart);
  const QEasingCurve ease(QEasingCurve::InOutSine);
  // One loop goes to the end colour and back, so the default duration of 2 makes a blink of four
  // seconds. The id has to be `this`, since that is what `StopDeprecationWarning` kills by.
  Tweens::Sequence(this)
      .Append(Tweens::Value<QColor>(this, deprecationWarningColorStart, deprecationWarningColorEnd,
                                    deprecationWarningDuration, paint)
                  .Ease(ease))
      .Append(Tweens::Value<QColor>(this, deprecationWarningColorEnd, deprecationWarningColorStart,
                                    deprecationWarningDuration, paint)
                  .Ease(ease))
      .Loops(Tween::kForever)
      .Unscaled()
      .Id(this);
}

void B3Handler::StopDeprecationWarning() {
  Tweens::Kill(this);
}

void B3Handler::OnWalletOverviewButtonPressed() {
  Log().Log("User pressed the B3 wallet button on the dashboard!");
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  ULog::LogEvent("b3_wallet_open");
  // Set before the call below, whose `Preferences::Save` then covers both flags.
  Preferences::SetInt(kTUTORIAL_DONE, 1);
  SetHasShownDeprecationWarning(true);
  SceneObject::SetActive(tutorial, false);
  SceneObject::SetActive(walletOverview, true);
  StopDeprecationWarning();
  SceneObject::SetActive(deprecationWarning, false);
}

#include "moc_B3Handler.cpp"
