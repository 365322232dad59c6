#include "local/server/CodeMails.h"

#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"

namespace CodeMails {
namespace {

struct Words {
  QString subject;
  /// Before the code.
  QString why;
  /// After the code's lifetime.
  QString ifNotYou;
};

Words WordsFor(Purpose purpose, const QString& address, const QString& newEmail) {
  switch (purpose) {
    case Purpose::DeleteAccount:
      return {"Your code to delete your Zorvo account",
              "Enter this code in the app to delete your Zorvo account and everything in it, your points included.",
              "If you did not ask for it, ignore this mail: your account stays as it is."};
    case Purpose::NewEmail:
      return {"Confirm your new Zorvo e-mail",
              QString("Enter this code in the app to make %1 the e-mail of your Zorvo account.").arg(address),
              "If you did not ask for it, ignore this mail."};
    case Purpose::CurrentEmail:
      return {"Confirm the change of your Zorvo e-mail",
              QString("Somebody asked to move your Zorvo account from this address to %1. Enter this code in the app "
                      "to confirm it.")
                  .arg(newEmail),
              "If that was not you, ignore this mail: your account keeps this address."};
    case Purpose::CashoutEmail:
      return {"Confirm your Zorvo cash-out",
              QString("Enter this code in the app to send your cash-out to %1.").arg(address),
              "If you did not ask for it, ignore this mail: nothing is sent."};
  }
  return {};
}

}  // namespace

QString NameOf(Purpose purpose) {
  switch (purpose) {
    case Purpose::DeleteAccount: return "delete_account";
    case Purpose::NewEmail: return "email_change_new";
    case Purpose::CurrentEmail: return "email_change_current";
    case Purpose::CashoutEmail: return "cashout_email";
  }
  return {};
}

bool Send(ServerContext& server, const QString& uid, Purpose purpose, const QString& address, const QString& newEmail) {
  const auto code = server.Codes().Issue(uid, NameOf(purpose), address, server.nowMs);
  if (!code) return false;
  const Words words = WordsFor(purpose, address, newEmail);
  server.Mail().Send({.to = address,
                      .kind = "code",
                      .subject = words.subject,
                      .text = QString("%1\n\n%2\n\nIt works once, for %3 minutes. %4")
                                  .arg(words.why, *code)
                                  .arg(server.settings.Integer("codes/lifetimeMinutes"))
                                  .arg(words.ifNotYou),
                      .code = *code},
                     server.nowMs);
  return true;
}

}  // namespace CodeMails
