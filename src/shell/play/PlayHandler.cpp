#include "shell/play/PlayHandler.h"

#include "engine/scene/Scenes.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"

void PlayHandler::ShowAd() {
  ULog::Log("ad was not shown");
  PostAd();
}

void PlayHandler::PostAd() const {
  ULog::Log("PlayHandler: PostAd()");
  const bool isGameAhead = SceneChecker::IsLoadingActive() || Scenes::Active()->Name().contains("game");
  if (isGameAhead || PostAdWatchFromDashboard) PostAdWatch.Raise();
}

#include "moc_PlayHandler.cpp"
