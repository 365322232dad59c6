/*
 * Builds two web pages for a signed-in player: the history of points and the invitation page with
 * the referral link. Respond picks the body by the page's name and hands it to WebPages with a
 * title; without a caller it answers with a request to sign in. The bodies are put together as
 * HTML from database rows, so text such as names and links is escaped before it goes in.
 */
#include "local/server/ReferralPages.h"

#include <QHttpServerResponse>

#include "local/server/Ledger.h"
#include "local/server/Referrals.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/WebPages.h"

namespace {

constexpr int kMostLedgerRows = 100;

// Groups the digits in the English way whatever the system's locale: 12500 becomes "12,500".
QString Points(std::int64_t points) {
  return QLocale(QLocale::English).toString(static_cast<qlonglong>(points));
}

QString Day(qint64 ms) {
  // A time of zero or less stands for a row without a known moment. Otherwise 1000000000000
  // becomes "9 Sep 2001, 01:46 UTC".
  if (ms <= 0) return "Before the history began";
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString("d MMM yyyy, HH:mm") + " UTC";
}

/// What a ledger row means to the player, and whether it added points.
std::pair<QString, bool> Describe(const QString& entry) {
  if (entry == Ledger::NameOf(Ledger::Entry::Game)) return {"Game finished", true};
  if (entry == Ledger::NameOf(Ledger::Entry::Opening)) return {"Opening balance", true};
  if (entry == Ledger::NameOf(Ledger::Entry::MovedIn)) return {"Points from your guest play", true};
  if (entry == Ledger::NameOf(Ledger::Entry::MovedOut)) return {"Moved to your account", false};
  if (entry == Ledger::NameOf(Ledger::Entry::CashedOut)) return {"Cash-out", false};
  if (entry == Ledger::NameOf(Ledger::Entry::Refunded)) return {"Cash-out refunded", true};
  if (entry == Ledger::NameOf(Ledger::Entry::Referral)) return {"Referral bonus", true};
  if (entry == Ledger::NameOf(Ledger::Entry::Promo)) return {"Code redeemed", true};
  if (entry == Ledger::NameOf(Ledger::Entry::Follow)) return {"Thanks for following", true};
  if (entry == Ledger::NameOf(Ledger::Entry::Gift)) return {"Gift opened", true};
  if (entry == Ledger::NameOf(Ledger::Entry::Quest)) return {"Quest completed", true};
  if (entry == Ledger::NameOf(Ledger::Entry::StreakPoints)) return {"Streak points collected", true};
  // An entry without a line above shows its raw name and counts as a gain, so a new kind that
  // takes points away needs a line of its own.
  return {entry, true};
}

QString LedgerBody(const ServerContext& server, const Account& caller) {
  QString rows;
  // The newest rows come first, and the id settles the order of rows with the same time.
  for (const auto& row :
       server.database.Query("SELECT entry, points, at FROM ledger WHERE uid = ? ORDER BY at DESC, id DESC LIMIT ?",
                             {caller.uid, std::int64_t(kMostLedgerRows)})) {
    const auto [what, isGain] = Describe(row.Text(0));
    // The sign comes from Describe and the number from the row. All five texts go in with one arg
    // call, so a "%1" inside one of them is not replaced in turn.
    rows += QString(R"(<tr><td>%1<br><span class="note">%2</span></td><td class="%3">%4%5</td></tr>)")
                .arg(what.toHtmlEscaped(), Day(row.Integer(2)).toHtmlEscaped(), isGain ? "gain" : "loss",
                     isGain ? "+" : "&minus;", Points(row.Integer(1)));
  }
  if (rows.isEmpty()) rows = R"(<tr><td colspan="2" class="note">No points yet. Finish a game to earn some.</td></tr>)";
  return QString(R"(
<p class="lead">Balance: <b>%1 points</b></p>
<table>%2</table>
)")
      .arg(Points(Ledger(server.database).BalanceOf(caller.uid)), rows);
}

QString InfoBody(const ServerContext& server, const Account& caller) {
  const auto code = server.database.QueryOne("SELECT code FROM referral_codes WHERE uid = ?", {caller.uid});
  // Ends here without a stored code, so opening the page does not reach CreateReferral for a
  // player who has none.
  if (!code) return R"(<p class="lead">You have no referral link yet. Open this page from the app to make one.</p>)";
  const Referrals referrals(server);
  // An answer without a url gives an empty link instead of an exception.
  const QString link = QString::fromStdString(referrals.CreateReferral(caller).value("url", std::string()));
  const auto referred = referrals.ReferredBy(caller);
  QString friends;
  for (const auto& one : referred) {
    friends += QString(R"(<li>%1 <span class="note">joined %2</span></li>)")
                   .arg(one.displayName.toHtmlEscaped(), Day(one.atMs).toHtmlEscaped());
  }
  if (friends.isEmpty()) friends = R"(<li class="note">Nobody has joined with your link yet.</li>)";
  const QString referrer = Points(server.settings.Integer("referrals/referrerPoints"));
  const QString referredPoints = Points(server.settings.Integer("referrals/referredPoints"));
  // The link goes to the app as the page's data, never as script text.
  return QString(R"(
<p class="lead">Invite a friend: you earn <b>%1 points</b> and your friend <b>%2 points</b> when they join with your
link.</p>
<p class="link" id="referral-link">%3</p>
<p><input type="submit" id="share" value="Share my link" data-url="%3"></p>
<h2>Friends who joined (%4)</h2>
<ul>%5</ul>
<script>
document.getElementById("share").addEventListener("click", function () {
  if (window.appBridge) {
    window.appBridge.postMessage(JSON.stringify({action: "shareReferralUrl", referralUrl: this.dataset.url}));
  }
});
</script>
)")
      .arg(referrer, referredPoints, link.toHtmlEscaped(), QString::number(referred.size()), friends);
}

}  // namespace

namespace ReferralPages {

QHttpServerResponse Respond(const QString& page, const ServerContext& server, const std::optional<Account>& caller) {
  // Any name other than "ledger" gets the invitation page.
  const bool isLedger = page == "ledger";
  const QString title = isLedger ? "Points History" : "Refer and earn";
  // Both bodies need the account, so this has to come before the caller is dereferenced. The
  // status is 401 and the title is still that of the page asked for.
  if (!caller) {
    return WebPages::Respond(title, R"(<p class="problem">Sign in to the app to see this page.</p>)",
                             QHttpServerResponse::StatusCode::Unauthorized);
  }
  return WebPages::Respond(title, isLedger ? LedgerBody(server, *caller) : InfoBody(server, *caller));
}

}  // namespace ReferralPages
