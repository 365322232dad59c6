// How the loading screen lifts, and the clouds that cover every change beneath it.

#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/scenes/SceneChecker.h"
#include "shell/boot/LoadingHandler.h"

namespace {

constexpr double kDelayAfterTransitionIn = 1;

}  // namespace

// The first hide to finish unloads the scene, and with it every other hide still under way.
Routine LoadingHandler::HideLoadingScreen() {
  co_await Wait::Seconds(TimeLeftForCloudsIn());

  // The title is revealed once a run: the first hide to get here takes the flag.
  const bool revealTitle = _isFirstLoad && StartedInBootScene();
  if (revealTitle) {
    _isFirstLoad = false;
    _makingUnderTitle.Release();
    CloudsIn(true);
    co_await Wait::Seconds(cloudsInClip);
  }
  SceneObject::SetActive(Background, false);

  if (_delayIsAfterTransitionIn) {
    Log().LogError("delay after transition in is set");
    co_await Wait::Seconds(kDelayAfterTransitionIn);
  }
  CloudsOut(revealTitle);
  co_await Wait::Seconds(cloudsOutClip);

  if (view && SceneObject::IsActiveInHierarchy(view->Item())) view->Hide();
  if (SceneChecker::IsLoading()) {
    Scenes::Unload(Scenes::Of(Item())->Name());
    _destinationScene.clear();
  } else {
    Log().LogError("loading scene is already unloaded");
  }
}

double LoadingHandler::TimeLeftForCloudsIn() const {
  return std::max(0.0, _cloudsInStartTime + cloudsInClip - Time::Now());
}

bool LoadingHandler::AreCloudsShown() const {
  return CloudAnimation && SceneObject::IsActiveInHierarchy(CloudAnimation->Item());
}

void LoadingHandler::CloudsIn(bool firstLoad) {
  if (AreCloudsShown()) {
    _cloudsInStartTime = Time::Now();
    CloudAnimation->Play(kCloudsIn);
  }
  emit loadingScreenTransition(true, firstLoad);
}

void LoadingHandler::CloudsOut(bool firstLoad) {
  if (AreCloudsShown()) CloudAnimation->Play(kCloudsOut);
  emit loadingScreenTransition(false, firstLoad);
  OnLoadingScreenTransitionOut.Raise(firstLoad);
}
