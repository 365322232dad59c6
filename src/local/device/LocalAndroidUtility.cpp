/*
 * Records each call in the journal in place of carrying it out; only FinishActivity goes on to
 * act, by quitting the application.
 */
#include "local/device/LocalAndroidUtility.h"

#include "engine/Application.h"

void LocalAndroidUtility::GenerateMainThreadAnr() {
  Receive("generateMainThreadAnr");
}

void LocalAndroidUtility::GenerateJankFrame(int durationMs) {
  Receive("generateJankFrame", Json::array({durationMs}));
}

QString LocalAndroidUtility::GetWebViewPackageName() {
  Receive("getWebViewPackageName");
  return "simulated.webview";
}

QString LocalAndroidUtility::GetWebViewVersionName() {
  Receive("getWebViewVersionName");
  return qVersion();
}

void LocalAndroidUtility::FinishActivity() {
  Receive("finish");
  Application::Quit();
}

// Throws before recording, so a failing call leaves no journal entry and its caller goes no
// further: FinishActivity then does not quit.
void LocalAndroidUtility::Receive(const char* method, const Json& arguments) {
  if (_isFailing) throw Error("The simulated Android side is out of order");
  _journal.Record("android_call", {{"method", method}, {"arguments", arguments}});
}
