// Stands in for the Android activity and utility class. There is no UI thread to stall, so stalls go to the journal.
#pragma once

#include "local/Journal.h"
#include "platform/AndroidUtility.h"

class LocalAndroidUtility final : public AndroidUtility {
 public:
  explicit LocalAndroidUtility(Journal& journal) : _journal(journal) {}

  void GenerateMainThreadAnr() override;
  void GenerateJankFrame(int durationMs) override;
  QString GetWebViewPackageName() override;
  QString GetWebViewVersionName() override;
  void FinishActivity() override;

  void SetFailing(bool isFailing) { _isFailing = isFailing; }

 private:
  void Receive(const char* method, const Json& arguments = Json::array());

  Journal& _journal;
  bool _isFailing = false;
};
