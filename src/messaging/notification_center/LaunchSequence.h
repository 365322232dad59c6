// The page's "launchSequence": closes the centre and takes the player through sign-in, and then to the cash-out or
// back to the centre, as its options ask.
#pragma once

#include <QQmlEngine>

#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class NotificationCenterManager;

class LaunchSequence : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kACTION_NAME = "launchSequence";
  static constexpr auto kLAUNCH_AUTH_FLOW_OPT = "auth";
  static constexpr auto kOPEN_NC_OPT = "goToNc";
  static constexpr auto kCASH_OUT_OPT = "goToCashOut";

  QString ActionName() const override { return kACTION_NAME; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;

  /// Absent, it is `defaultValue` where a default is allowed; a value that is no boolean fails. Failures are logged.
  static std::optional<bool> ParseOption(const QString& optionName, bool allowDefault, bool defaultValue,
                                         const DeepLinkInfo& source);
  static std::optional<bool> ParseOption(const QString& optionName, bool allowDefault, bool defaultValue,
                                         const Json& source);
  static bool PreconditionCheck(const ULogPrefixer& logger, const NotificationCenterManager* nc);
  /// A player with a standard account needs no sign-in.
  static void ValidateConfig(const ULogPrefixer& logger, bool& auth, bool& openNc, bool& openCashOut);
  static Task<> RunSequence(ULogPrefixer log, QPointer<NotificationCenterManager> nc, bool auth, bool openNc,
                            bool openCashOut);

 private:
  struct Options {
    bool auth = false;
    bool openNc = false;
    bool openCashOut = false;
  };
  template <class Source>
  static std::optional<Options> ReadOptions(const ULogPrefixer& log, const Source& source);
  static Task<bool> Run(ULogPrefixer log, QPointer<NotificationCenterManager> nc, Options options);
};
