// Diagnostics and queries that go to the app's Android side. A call that fails there is logged, not thrown.
#pragma once

#include <QString>

namespace ZorvoUtility {

/// These two throw in a build that is not for Android.
void GenerateUiThreadAnr();
void GenerateJankFrame(int jankFrameDurationMs);

/// "unknown" on iOS, off the main thread, and after any failure.
QString GetWebViewPackageName();
QString GetWebViewVersionName();

}  // namespace ZorvoUtility
