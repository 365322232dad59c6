// The app's Android activity, and its utility class "com.zorvo.shared.library.util.ZorvoUtility".
#pragma once

#include "platform/Service.h"

/// Any call may throw.
class AndroidUtility : public Service<AndroidUtility> {
 public:
  /// Blocks Android's UI thread until the system reports the app as not responding.
  virtual void GenerateMainThreadAnr() = 0;
  virtual void GenerateJankFrame(int durationMs) = 0;

  virtual QString GetWebViewPackageName() = 0;
  virtual QString GetWebViewVersionName() = 0;

  virtual void FinishActivity() = 0;
};
