// Stands in for the push-messaging service: one registration token for the profile, issued in a later frame.
#pragma once

#include "local/Journal.h"
#include "platform/PushMessaging.h"

class LocalPushMessaging final : public PushMessaging {
 public:
  LocalPushMessaging(Journal& journal, const QString& profile);

  void SetTokenRegistrationOnInitEnabled(bool isEnabled) override;
  Task<QString> GetTokenAsync() override;

  /// Replaces the token, as the service does now and then, and announces the new one in a later frame.
  void RenewToken();
  /// While set, the service cannot be reached: fetching the token fails, and none is announced.
  void SetFailing(bool isFailing) { _isFailing = isFailing; }

 private:
  Task<> AnnounceToken();

  Journal& _journal;
  QString _tokenPath;
  QString _token;
  bool _isRegistering = false;
  bool _isFailing = false;
};
