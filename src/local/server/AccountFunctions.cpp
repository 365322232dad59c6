// Changing the e-mail of an account and deleting an account, each confirmed with codes mailed to its addresses.
#include "local/server/CodeMails.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/TokenSigner.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;
using CodeMails::Purpose;

/// Every answer names its action and the address concerned, which may be empty.
Json Action(const char* action, const QString& address = {}) {
  return {{"action", action}, {"verifyEmail", Utf8(address)}};
}

// Deletion.

Json Deleted(const FunctionCall& call) {
  // The address is read before the erase, because an account without an e-mail of its own takes it
  // from provider_links, whose rows Erase deletes.
  const QString address = call.server.AccountStore().AddressOf(call.User());
  call.server.AccountStore().Erase(call.User().uid);
  return Action("accountDeleted", address);
}

/// A guest, or an account without any address, goes at once; any other first confirms a code sent to its address.
Json DeleteAccount(const FunctionCall& call) {
  const Account& user = call.User();
  const QString address = call.server.AccountStore().AddressOf(user);
  if (user.isGuest || address.isEmpty()) return Deleted(call);
  if (!CodeMails::Send(call.server, user.uid, Purpose::DeleteAccount, address)) {
    return Action("retriesExhausted", address);
  }
  return Action("zorvoEmailVerification", address);
}

// Second step of a deletion. The address comes from the record of the code and is read before
// Check, so that each verdict can name the address the code belongs to.
Json HandleDeleteVerification(const FunctionCall& call) {
  const Account& user = call.User();
  const QString purpose = CodeMails::NameOf(Purpose::DeleteAccount);
  OneTimeCodes codes = call.server.Codes();
  const QString address = codes.AddressOf(user.uid, purpose);
  switch (codes.Check(user.uid, purpose, TextField(call, "code"), call.server.nowMs)) {
    case OneTimeCodes::Verdict::Right: return Deleted(call);
    case OneTimeCodes::Verdict::Wrong: return Action("codeWrongRetry", address);
    case OneTimeCodes::Verdict::Exhausted: return Action("retriesExhausted", address);
    case OneTimeCodes::Verdict::Expired:
      // A fresh code takes the place of the old one, so that the player can go on.
      if (!CodeMails::Send(call.server, user.uid, Purpose::DeleteAccount, address)) {
        return Action("retriesExhausted", address);
      }
      return Action("zorvoEmailVerification", address);
    case OneTimeCodes::Verdict::None: break;
  }
  // Nothing to confirm: the deletion was never asked for, or has ended.
  return Action("unavailable", address);
}

// E-mail change: a code to the new address, then one to the current address, then the change.

struct EmailChange {
  QString newEmail;
  // False while the code to the new address is awaited; true once that one was right and the code
  // to the current address is awaited.
  bool isNewConfirmed = false;
};

std::optional<EmailChange> ChangeOf(const FunctionCall& call) {
  const auto row = call.server.database.QueryOne("SELECT new_email, new_confirmed FROM email_changes WHERE uid = ?",
                                                 {call.User().uid});
  if (!row) return std::nullopt;
  return EmailChange{row->Text(0), row->Integer(1) != 0};
}

// Ends a change in whichever stage it is. The row and the codes of both stages go together, so
// that no code outlives the change it was meant for.
void DropChange(const FunctionCall& call) {
  call.server.database.Execute("DELETE FROM email_changes WHERE uid = ?", {call.User().uid});
  for (const Purpose purpose : {Purpose::NewEmail, Purpose::CurrentEmail}) {
    call.server.Codes().Forget(call.User().uid, CodeMails::NameOf(purpose));
  }
}

Json StartEmailChange(const FunctionCall& call, const QString& newEmail) {
  const Account& user = call.User();
  Accounts accounts = call.server.AccountStore();
  // An empty newEmail means that NormalEmail refused the text. The current address may also be
  // that of a provider, since AddressOf falls back to it.
  if (newEmail.isEmpty() || newEmail == accounts.AddressOf(user)) return Action("invalidEmail", newEmail);
  if (accounts.IsEmailTakenByAnother(newEmail, user.uid)) return Action("emailAlreadyTaken", newEmail);

  // An unfinished earlier change gives way first, so that its codes cannot confirm this address.
  // The new row is written only after the mail has gone out: a failed Send leaves no change under
  // way.
  DropChange(call);
  if (!CodeMails::Send(call.server, user.uid, Purpose::NewEmail, newEmail)) {
    return Action("retriesExhausted", newEmail);
  }
  call.server.database.Execute("INSERT INTO email_changes (uid, new_email) VALUES (?, ?)", {user.uid, newEmail});
  return Action("zorvoEmailChangeConfirmation", newEmail);
}

// Last step, once the needed codes were right. The address is checked again because another
// account may have taken it while the codes were on their way; the change is dropped before that,
// so a refusal also ends it. The token in the answer can be traded for a new session through
// signInWithCustomToken.
Json FinishEmailChange(const FunctionCall& call, const QString& newEmail) {
  const Account& user = call.User();
  Accounts accounts = call.server.AccountStore();
  DropChange(call);
  if (accounts.IsEmailTakenByAnother(newEmail, user.uid)) return Action("emailAlreadyTaken", newEmail);
  accounts.SetEmail(user.uid, newEmail);
  Json answer = Action("emailChangeConfirmed", newEmail);
  answer["authToken"] = Utf8(call.server.tokens.Mint(TokenSigner::Use::CustomSignIn, user.uid, call.server.NowSeconds(),
                                                     call.server.settings.Integer("customTokenLifetimeSeconds")));
  return answer;
}

// Runs once for each code. With new_confirmed at 0, a right code from the new address mails one to
// the current address and sets the flag to 1; the next call, with the same newEmail and the second
// code, then finishes the change. The caller must repeat newEmail each time, as it has to equal
// the stored one.
Json ConfirmEmailChange(const FunctionCall& call, const QString& newEmail, const QString& code) {
  const Account& user = call.User();
  const std::optional<EmailChange> change = ChangeOf(call);
  // A code for a change that is not under way, or for another address.
  if (!change || change->newEmail != newEmail) return Action("unavailable", newEmail);

  const Purpose purpose = change->isNewConfirmed ? Purpose::CurrentEmail : Purpose::NewEmail;
  const char* stageAction = change->isNewConfirmed ? "zorvoEmailChangeVerification" : "zorvoEmailChangeConfirmation";
  OneTimeCodes codes = call.server.Codes();
  const QString address = codes.AddressOf(user.uid, CodeMails::NameOf(purpose));
  switch (codes.Check(user.uid, CodeMails::NameOf(purpose), code, call.server.nowMs)) {
    case OneTimeCodes::Verdict::Right: break;
    case OneTimeCodes::Verdict::Wrong: return Action("codeWrongRetry", address);
    // Running out of tries ends the whole change, whereas a wrong code leaves row and stage alone
    // for another try.
    case OneTimeCodes::Verdict::Exhausted: DropChange(call); return Action("retriesExhausted", address);
    case OneTimeCodes::Verdict::Expired:
      if (!CodeMails::Send(call.server, user.uid, purpose, address, newEmail)) {
        DropChange(call);
        return Action("retriesExhausted", address);
      }
      return Action(stageAction, address);
    case OneTimeCodes::Verdict::None: DropChange(call); return Action("unavailable", address);
  }

  const QString current = call.server.AccountStore().AddressOf(user);
  // An account that has no address yet has nobody else to ask, so the code to the new address is
  // enough.
  if (change->isNewConfirmed || current.isEmpty()) return FinishEmailChange(call, newEmail);
  if (!CodeMails::Send(call.server, user.uid, Purpose::CurrentEmail, current, newEmail)) {
    DropChange(call);
    return Action("retriesExhausted", current);
  }
  // Set only after the second mail was sent. From here on the flag makes the next call check the
  // CurrentEmail code instead of the NewEmail one.
  call.server.database.Execute("UPDATE email_changes SET new_confirmed = 1 WHERE uid = ?", {user.uid});
  return Action("zorvoEmailChangeVerification", current);
}

Json ChangeZorvoEmail(const FunctionCall& call) {
  // A guest has no address to change.
  if (call.User().isGuest) return Action("unavailable");
  const QString given = TextField(call, "newEmail");
  const QString newEmail = Accounts::NormalEmail(given);
  const QString code = TextField(call, "code");
  // The same function serves both steps: no code starts a change, a code confirms one. A refused
  // address is answered as empty when starting, but as the player typed it when confirming.
  if (code.isEmpty()) return StartEmailChange(call, newEmail);
  if (newEmail.isEmpty()) return Action("invalidEmail", given);
  return ConfirmEmailChange(call, newEmail, code);
}

}  // namespace

// All three handlers read call.User(), hence needsUser on each entry.
void AddAccountFunctions(FunctionTable& table) {
  table["zorvosdk-changeZorvoEmail"] = {.needsUser = true, .run = ChangeZorvoEmail};
  table["deleteAccount"] = {.needsUser = true, .run = DeleteAccount};
  table["handleDeleteVerification"] = {.needsUser = true, .run = HandleDeleteVerification};
}

}  // namespace ServerFunctions
