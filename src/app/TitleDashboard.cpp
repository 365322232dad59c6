/*
 * Sends the message that hides the loading screen at start, and goes through the loader when play
 * is pressed.
 */
#include "app/TitleDashboard.h"

#include "data/config/Constants.h"
#include "engine/views/UIMessages.h"
#include "framework/scenes/SceneLoaderExtensions.h"

void TitleDashboard::OnStart() {
  UIMessages::Send(Constants::Events::ON_HIDE_LOADING_SCREEN);
}

void TitleDashboard::OnPlayPressed() {
  // The pointer is null when the scene set no loader or it was destroyed; the press then does
  // nothing.
  if (_loadingScreen) SceneLoaderExtensions::LoadSceneAsyncUnique(*_loadingScreen);
}

#include "moc_TitleDashboard.cpp"
