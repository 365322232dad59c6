// The mails that carry one-time codes, one kind for each step that a code confirms.
#pragma once

#include <QString>

struct ServerContext;

namespace CodeMails {

enum class Purpose { DeleteAccount, NewEmail, CurrentEmail, CashoutEmail };

/// The purpose under which the code is kept.
QString NameOf(Purpose purpose);

/// Issues a code and mails it to `address`. False, with nothing sent, when the account has asked for too many lately.
/// `newEmail` names the address that a change moves to, which the mail to the current address mentions.
bool Send(ServerContext& server, const QString& uid, Purpose purpose, const QString& address,
          const QString& newEmail = {});

}  // namespace CodeMails
