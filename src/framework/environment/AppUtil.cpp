/*
 * Ends the app in two ways: the normal one finishes the Android activity, the other quits with a
 * failure code.
 */
#include "framework/environment/AppUtil.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "platform/AndroidUtility.h"

void AppUtil::ExitGame() {
  Console::Log("Exiting game");
  AndroidUtility::Get().FinishActivity();
}

void AppUtil::ExitGameDueToError() {
  Console::Error("Exiting application due to error");
  Application::Quit(EXIT_FAILURE);
}
