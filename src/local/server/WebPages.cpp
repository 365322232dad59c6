/*
 * Serves small HTML pages: fixed texts under /pages/ and store listings built from the settings
 * under /store/. A request's name goes through `Named` or `StoreListing`, which give a `Page`;
 * `Html` wraps it in the shared layout and the file's own `Respond` adds type and status. An
 * unknown name also yields a `Page`, with status NotFound, so callers need no separate error path.
 * Other code can send its own body in the same layout through `WebPages::Respond`, or a fixed page
 * with a note through `RespondWith`.
 */
#include "local/server/WebPages.h"

#include <QHttpServer>
#include <QHttpServerResponse>

#include "local/server/ServerSettings.h"

namespace {

// The two texts are treated differently: `Html` escapes the title but inserts the body as it is,
// so whoever fills the body must escape any outside text in it.
struct Page {
  QString title;
  /// HTML of the page's body, below its heading.
  QString body;
  // Also the mark by which `IsPage` tells a real page from the fallback.
  QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
};

/// The app's paper, ink and green, and its rounded type. Kept to what small browsers render too.
constexpr auto kStyle = R"(
body { background-color: #fffaf0; color: #21343b; font-family: Quicksand, sans-serif; font-size: 17px; margin: 16px; }
h1 { color: #14795a; font-size: 28px; margin-bottom: 4px; }
h2 { color: #127650; font-size: 20px; margin-top: 18px; margin-bottom: 4px; }
p, li { line-height: 140%; margin-top: 4px; margin-bottom: 8px; }
a { color: #127650; font-weight: bold; }
.lead { color: #5b6f73; font-size: 15px; }
.rating { color: #d4890f; font-size: 20px; font-weight: bold; }
.note { color: #5b6f73; font-size: 14px; }
.problem { color: #a9302f; font-weight: bold; }
input[type=password], input[type=text] { font: inherit; width: 100%; box-sizing: border-box; padding: 12px 16px;
  border: 2px solid #cdbf9f; border-radius: 16px; background-color: #ffffff; color: #21343b; }
input[type=password]:focus, input[type=text]:focus { border-color: #1fa871; outline: none; }
input[type=submit] { font: inherit; font-weight: bold; color: #ffffff; background-color: #1fa871; border: none;
  border-bottom: 5px solid #127650; border-radius: 16px; padding: 14px 28px; }
table { width: 100%; border-collapse: collapse; }
td { padding: 10px 4px; border-bottom: 1px solid #eadfc8; vertical-align: top; }
td.gain, td.loss { text-align: right; font-weight: bold; white-space: nowrap; }
td.gain { color: #127650; }
td.loss { color: #a9302f; }
.link { font-weight: bold; word-break: break-all; background-color: #ffffff; border: 2px dashed #cdbf9f;
  border-radius: 16px; padding: 12px 16px; }
)";

// These links are relative to the host and rely on the names that `Named` knows; renaming a page
// there breaks them on every page.
constexpr auto kFooter =
    R"(<p class="note"><a href="/pages/terms">Terms</a> &middot; <a href="/pages/privacy">Privacy</a> &middot; )"
    R"(<a href="/pages/help">Help Center</a></p>)";

// The title fills both the head and the heading. All four texts go into one `arg` call, which
// replaces the placeholders in a single pass: a "%1" inside a title or body stays as text, while
// chained calls would replace it.
QByteArray Html(const Page& page) {
  return QString(R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title><style>%2</style></head>
<body><h1>%1</h1>
%3
<hr>%4</body></html>
)")
      .arg(page.title.toHtmlEscaped(), kStyle, page.body, kFooter)
      .toUtf8();
}

// Like the other fixed pages, this text goes out as raw HTML, so special characters in it must be
// written as entities.
Page Terms() {
  return {"Terms of Service", R"(
<p class="lead">For Keltrum Solitaire, Keltrum Mahjong and the Zorvo rewards they share. Last changed 2 March 2026.</p>
<h2>Playing</h2>
<p>The games are free. You may play as a guest or with an account; a guest's points stay on the device that earned
them until you sign in.</p>
<h2>Reward points</h2>
<p>Finished games earn reward points. How many, and how they turn into Keltrum, is set by Zorvo and may change; the
app always shows your balance as the server keeps it. Points have no value outside the rewards programme and cannot
be sold or moved to another player.</p>
<h2>Cashing out</h2>
<p>Once you reach the minimum, you may cash out to a payout account that you own. Cash-outs are checked, may take a
few days, and are refused for accounts that cheat, automate play or use more than one account to earn.</p>
<h2>Fair play</h2>
<p>Do not alter the app, its traffic or its clock. We may close an account that does, and its points with it.</p>
<h2>Changes</h2>
<p>When these terms change, the app asks you to agree again before you go on playing.</p>
)"};
}

Page Privacy() {
  return {"Privacy Policy", R"(
<p class="lead">What Tembrix and Zorvo keep about you, and why.</p>
<h2>What we keep</h2>
<ul>
<li>Your account: an id, and your e-mail address if you sign in with one.</li>
<li>Your games: when they ended, whether you won, and the points they earned.</li>
<li>Your device: an install id and, if you allow it, an advertising id.</li>
</ul>
<h2>Why</h2>
<p>To keep your balance, to stop cheating, to pay out cash-outs and, with your consent, to show ads that suit you.</p>
<h2>What we never do</h2>
<p>We do not sell your data, and we never ask for your passwords of other services.</p>
<h2>Your choices</h2>
<p>You may turn off tracking in your device's settings, and delete your account from the app's account screen; its
points and history are then erased.</p>
)"};
}

Page Help() {
  return {"Help Center", R"(
<p class="lead">Answers to what players ask most.</p>
<h2>Why did I earn no points for a game?</h2>
<p>Each reward period pays for a limited number of games. The dashboard shows when the next period starts.</p>
<h2>Where are my points after I reinstalled?</h2>
<p>Points earned while signed in come back when you sign in again. A guest's points live on the device only.</p>
<h2>When can I cash out?</h2>
<p>Once your balance reaches the minimum and the waiting time since your last cash-out has passed.</p>
<h2>The app says it cannot reach the server</h2>
<p>Check that your device is online. The app tries again by itself once it is.</p>
<h2>Still stuck?</h2>
<p>Write to the support team from the account screen, and tell us your account id.</p>
)"};
}

/// The maker's page on the social network that the follow button opens; the simulated device has no such network.
Page Social() {
  // The button stands in no form, so pressing it sends nothing to the server.
  return {"Keltrum Solitaire on Instagram", R"(
<p class="lead">@keltrumsolitaire &middot; Tembrix</p>
<p>Daily deals, tips for tricky games and the odd party power giveaway.</p>
<p><input type="submit" value="Following"></p>
<p class="note">This is the simulated device's stand-in for the network's page. Go back to the app for your reward.</p>
)"};
}

/// The maker's page about the retired B3 wallet.
Page B3Wallet() {
  return {"The B3 Wallet", R"(
<p class="lead">B3 and its Dravelin token have been retired.</p>
<p>The wallet held the Dravelin that some games awarded beside their points. New wallets can no longer be made, and
the games award no more Dravelin.</p>
<h2>What happens to my balance?</h2>
<p>Your funds are secure. Your points and Keltrum are not affected, and you cash them out as before.</p>
)"};
}

/// The page of the quest that asks the player to read it; the quest's link leads here.
Page Tips() {
  return {"Solitaire tips of the day", R"(
<p class="lead">Five habits of players who clear more games.</p>
<h2>Free the long columns first</h2>
<p>The columns on the right hide the most cards. Turning one of them over is worth more than a neat move elsewhere.</p>
<h2>Keep an empty column for a king</h2>
<p>Only a king fills an empty column, so empty one only when a king is ready to move into it.</p>
<h2>Do not rush cards to the foundations</h2>
<p>A low card on the table can still hold the next card of the other colour. Send it up once nothing needs it.</p>
<h2>Draw with a plan</h2>
<p>Before you turn the stock, look for every move on the table: a card drawn too early can bury the one you need.</p>
<h2>Use the hint</h2>
<p>When you are stuck, the hint shows a move you missed. It costs nothing.</p>
)"};
}

// `what` holds part of the requested path, so it is escaped before it enters the body; markup
// typed into an address shows up as plain text.
Page NotFound(const QString& what) {
  return {"Page not found", QString("<p>There is no page at %1.</p>").arg(what.toHtmlEscaped()),
          QHttpServerResponse::StatusCode::NotFound};
}

// The one list of fixed pages, shared by the route, `RespondWith` and `IsPage`; a new page needs a
// branch here to be reachable. Names are compared exactly, so "Terms" is not found while "terms"
// is.
Page Named(const QString& name) {
  if (name == "terms") return Terms();
  if (name == "privacy") return Privacy();
  if (name == "help") return Help();
  if (name == "social") return Social();
  if (name == "b3-wallet") return B3Wallet();
  if (name == "tips") return Tips();
  return NotFound("/pages/" + name);
}

// The first app in the settings that lists the bundle id wins. The settings are read on each
// request, not copied when the route is set up.
Page StoreListing(const ServerSettings& settings, const QString& bundleId) {
  for (const auto& app : settings.At("apps")) {
    // An app without "bundleIds" gets an empty list and is passed over. `value` returns a
    // temporary, which the const reference keeps alive for the rest of the loop's body.
    const auto& ids = app.value("bundleIds", ServerSettings::Json::array());
    // NOLINTNEXTLINE(modernize-use-ranges): a JSON document is not a range.
    if (std::find(ids.begin(), ids.end(), bundleId.toStdString()) == ids.end()) continue;
    // A missing key gives an empty text, but a present one must be a string: a rating written as
    // the number 4.8 would make `value` throw. The result is escaped because it goes into the
    // body.
    const auto text = [&](const char* key) { return QString::fromStdString(app.value(key, "")).toHtmlEscaped(); };
    // The name is not escaped here, since `Html` does that for titles; doing it twice would show
    // an ampersand as its entity.
    return {QString::fromStdString(app.value("name", "")),
            QString(R"(
<p class="lead">%1<br>Tembrix &middot; Free &middot; Offers rewards</p>
<p class="rating">%2 &#9733;</p>
<h2>About this game</h2>
<p>%3</p>
<p class="note">This is the store page of the simulated device. Install or remove the maker's apps on its panel.</p>
)")
                .arg(text("tagline"), text("rating"), text("description"))};
  }
  return NotFound("/store/" + bundleId);
}

// The charset must agree with the UTF-8 bytes that `Html` returns.
QHttpServerResponse Respond(const Page& page) {
  return {"text/html; charset=utf-8", Html(page), page.status};
}

}  // namespace

namespace WebPages {

// `bodyHtml` is sent as HTML, so the caller escapes whatever it puts in; the title may be plain
// text.
QHttpServerResponse Respond(const QString& title, const QString& bodyHtml, QHttpServerResponse::StatusCode status) {
  // The leading `::` is needed: inside this namespace the plain name finds `WebPages::Respond` and
  // hides the function above that takes a `Page`.
  return ::Respond({title, bodyHtml, status});
}

// An unknown name still gets an answer, the NotFound page with the note below it. Use `IsPage`
// first where that is not wanted.
QHttpServerResponse RespondWith(const QString& name, const QString& note) {
  Page page = Named(name);
  // The note is plain text and is escaped here, unlike the body of `WebPages::Respond`. An empty
  // note adds no paragraph.
  if (!note.isEmpty()) page.body += QString(R"(<p class="note">%1</p>)").arg(note.toHtmlEscaped());
  return ::Respond(page);
}

// Builds the page merely to look at its status, so the names need no second list that could drift
// from `Named`.
bool IsPage(const QString& name) {
  return Named(name).status == QHttpServerResponse::StatusCode::Ok;
}

// Both routes answer GET only and receive the last part of the path as their argument: /pages/help
// calls `Named` with "help".
void Route(QHttpServer& http, const ServerSettings& settings) {
  http.route("/pages/<arg>", QHttpServerRequest::Method::Get,
             [](const QString& name) { return ::Respond(Named(name)); });
  // `settings` is captured by reference and used whenever a request arrives, so it must outlive
  // the server's routes.
  http.route("/store/<arg>", QHttpServerRequest::Method::Get,
             [&settings](const QString& bundleId) { return ::Respond(StoreListing(settings, bundleId)); });
}

}  // namespace WebPages
