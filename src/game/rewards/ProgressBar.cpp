/*
 * Fills a bar towards a reward and keeps its progress in the preferences. Increment and AddValue
 * raise targetProgress, OnUpdate moves the visible fill after it at the set speed, and a full bar
 * calls AwardPoints, which starts again from the offset if plays remain. The target is what gets
 * saved, so progress not yet shown survives a restart.
 */
#include "game/rewards/ProgressBar.h"

#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "game/lifecycle/GameHandler.h"
#include "game/lifecycle/PlatformGameManager.h"

void ProgressBar::Increment() {
  Console::Log("ProgressBar: Increment()");
  if (canPlay && canFill) {
    // An offset of 0.1 and a fillNumber of 9 add 0.1 each time, so nine increments fill the bar.
    targetProgress += (1 - offset) / fillNumber;
    SaveProgress();
    if (shine) shine->Animate();
    return;
  }
  if (!canPlay) ULog::Log("ProgressBar: Increment() => User has maxed out");
  if (!canFill) ULog::Log("ProgressBar: Increment() => User cannot fill, wait for animation");
}

void ProgressBar::AddValue(float x) {
  ULog::LogFormat("ProgressBar: AddValue({0})", x);
  targetProgress += x;
}

void ProgressBar::ResetBar() {
  ULog::Log("ProgressBar: ResetBar()");
  targetProgress = offset;
  SetFill(offset);
}

float ProgressBar::Fill() const {
  return slider ? static_cast<float>(slider->FillAmount()) : 0;
}

void ProgressBar::OnCreate() {
  slider = qobject_cast<FilledImage*>(Item());
}

void ProgressBar::OnEnable() {
  _instance = this;
  maxWidth = 1;
  SetFill(Preferences::GetFloat(kProgressPrefsKey, offset));
  if (Fill() >= 1) ResetBar();
  targetProgress = Fill();
}

void ProgressBar::OnDisable() {
  SaveProgress();
}

void ProgressBar::OnUpdate() {
  if (!slider) return;
  if (Fill() < targetProgress) SetFill(Fill() + speed * static_cast<float>(Time::Delta(TimeBase::Scaled)));
  if (Fill() >= maxWidth && canFill) {
    // Cleared first, so the full bar is not awarded again in the next frame.
    canFill = false;
    AwardPoints();
  }
}

void ProgressBar::SetFill(float fill) {
  if (slider) slider->SetFillAmount(fill);
}

void ProgressBar::SaveProgress() const {
  Preferences::SetFloat(kProgressPrefsKey, targetProgress);
  Preferences::Save();
}

void ProgressBar::AwardPoints() {
  ULog::Log("ProgressBar: AwardPoints()");
  // Stored before the reward, so a restart does not find the full bar again.
  Preferences::SetFloat(kProgressPrefsKey, offset);
  Preferences::Save();
  if (PlatformGameManager* manager = PlatformGameManager::Instance()) manager->GameReward();
  const GameHandler* handler = GameHandler::Instance();
  canPlay = handler ? handler->HasPlays() : true;
  if (!canPlay) return;
  ResetBar();
  canFill = true;
}

#include "moc_ProgressBar.cpp"
