// Tells which of the app's scenes are loaded, and which is active. Several can be loaded at once; one is active.
#pragma once

#include <QStringList>

class Scene;

namespace SceneChecker {

inline constexpr auto kBoot = "boot";
inline constexpr auto kSplash = "splash";
inline constexpr auto kLoading = "loading";
inline constexpr auto kDashboard = "dashboard";
const QStringList& GameScenes();

/// The first open scene of exactly that name, even if it is still loading; or null.
Scene* GetScene(const QString& name);
bool SceneLoaded(const QString& name);
bool SceneActive(const QString& name);

bool IsInGameScene();
bool IsInDashboard();
bool IsLoading();
/// These two also hold while the active scene has no name, as before the first load.
bool IsBoot();
bool IsSplash();

bool IsGameSceneActive();
bool IsDashboardActive();
bool IsLoadingActive();
bool IsBootActive();
bool IsSplashActive();

}  // namespace SceneChecker
