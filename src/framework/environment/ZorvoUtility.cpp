/*
 * Sends calls to `AndroidUtility` through two wrappers that log a standard exception instead of
 * passing it on. After a failure a diagnostic simply returns, while a query gives a fallback text
 * that can be shown as it is.
 */
#include "framework/environment/ZorvoUtility.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/threading/ThreadDetect.h"
#include "platform/AndroidUtility.h"

namespace ZorvoUtility {
namespace {

constexpr auto kUnknown = "unknown";

void RunDiagnostic(const char* failure, auto call) {
  // Stands outside the `try`, so that this error reaches the caller and is not merely logged.
  if (!EnvironmentHelper::IsAndroid()) throw NotImplementedError("supported only on Android devices");
  try {
    call(AndroidUtility::Get());
  } catch (const std::exception& error) {
    Console::Error(Format("{0}: {1}", failure, error.what()));
  }
}

QString AskAboutWebView(const char* failure, QString (AndroidUtility::*query)()) {
  // Returns without a log entry, because having no answer is normal on iOS.
  if (EnvironmentHelper::IsIos()) return kUnknown;
  try {
    // Stands inside the `try`, so a call from another thread is logged and answered with
    // `kUnknown`, and the Android side is not asked.
    ThreadDetect::ThrowIfNotMainThread();
    return std::invoke(query, AndroidUtility::Get());
  } catch (const std::exception& error) {
    Console::Error(Format("{0}: {1}", failure, error.what()));
    return kUnknown;
  }
}

}  // namespace

void GenerateUiThreadAnr() {
  RunDiagnostic("failed to call native ANR", [](AndroidUtility& android) { android.GenerateMainThreadAnr(); });
}

void GenerateJankFrame(int jankFrameDurationMs) {
  RunDiagnostic("failed to call native Jank Frame",
                [&](AndroidUtility& android) { android.GenerateJankFrame(jankFrameDurationMs); });
}

QString GetWebViewPackageName() {
  return AskAboutWebView("failed to get webview package name", &AndroidUtility::GetWebViewPackageName);
}

QString GetWebViewVersionName() {
  return AskAboutWebView("failed to get webview version name", &AndroidUtility::GetWebViewVersionName);
}

}  // namespace ZorvoUtility
