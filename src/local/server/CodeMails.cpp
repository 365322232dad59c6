/*
 * Issues one-time codes and mails them. Send first has the code store issue a code under the
 * purpose's name, then picks that purpose's wording and fits both into one body that is shared by
 * the four purposes. A new purpose therefore needs a case in both WordsFor and NameOf, while Send
 * stays as it is.
 */
#include "local/server/CodeMails.h"

#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/ServerText.h"

namespace CodeMails {
namespace {

using ServerText::Fill;

struct Words {
  QString subject;
  /// Before the code.
  QString why;
  /// After the code's lifetime.
  QString ifNotYou;
};

// `address` is where the mail goes. Two of the texts name it, while the mail to the current
// address names `newEmail` instead, so a caller must pass `newEmail` for CurrentEmail or the
// sentence has a gap.
Words WordsFor(Purpose purpose, const QString& address, const QString& newEmail) {
  switch (purpose) {
    case Purpose::DeleteAccount:
      return {"Your code to delete your Zorvo account",
              "Enter this code in the app to delete your Zorvo account and everything in it, your points included.",
              "If you did not ask for it, ignore this mail: your account stays as it is."};
    case Purpose::NewEmail:
      return {"Confirm your new Zorvo e-mail",
              Fill("Enter this code in the app to make {0} the e-mail of your Zorvo account.", address),
              "If you did not ask for it, ignore this mail."};
    case Purpose::CurrentEmail:
      return {"Confirm the change of your Zorvo e-mail",
              Fill("Somebody asked to move your Zorvo account from this address to {0}. Enter this code in the app to "
                   "confirm it.",
                   newEmail),
              "If that was not you, ignore this mail: your account keeps this address."};
    case Purpose::CashoutEmail:
      return {"Confirm your Zorvo cash-out", Fill("Enter this code in the app to send your cash-out to {0}.", address),
              "If you did not ask for it, ignore this mail: nothing is sent."};
  }
  // Reached only by a value outside the enum. The switch has no default, so that a compiler can
  // warn about a purpose without a case.
  return {};
}

}  // namespace

// These texts are kept with issued codes, so changing one cuts off the codes that are still open
// under the old name.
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
  // The code is tied to the account, the purpose and the address together, and the mail below
  // bears the same time.
  const auto code = server.Codes().Issue(uid, NameOf(purpose), address, server.nowMs);
  if (!code) return false;
  const Words words = WordsFor(purpose, address, newEmail);
  // With a lifetime of 10 the last paragraph reads "It works once, for 10 minutes." and then the
  // advice. The code also travels in a field of its own, so the mailbox can hand it over without
  // searching the text.
  server.Mail().Send({.to = address,
                      .kind = "code",
                      .subject = words.subject,
                      .text = Fill("{0}\n\n{1}\n\nIt works once, for {2} minutes. {3}", words.why, *code,
                                   server.settings.Integer("codes/lifetimeMinutes"), words.ifNotYou),
                      .code = *code},
                     server.nowMs);
  return true;
}

}  // namespace CodeMails
