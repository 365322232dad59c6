/*
 * Builds the HTML pages on which a player reads messages, either as a list or one at a time. Each
 * message becomes a card with its text escaped, and the cards are joined with a shared style and a
 * script that hands button clicks to the app through window.appBridge. Showing a page can also
 * change state: the list marks the player's messages read, and a popup is marked seen when its
 * query says so. After such a change the page tells the app on load to refresh.
 */
#include "local/server/MessagePages.h"

#include <QHttpServerResponse>

#include "local/server/Messages.h"
#include "local/server/WebPages.h"

namespace {

/// The page's ways to the app: a button names its message as JSON in "data-action", and a link of the centre's own
/// scheme asks for the action in its host.
constexpr auto kScript = R"(<script>
function post(message) { if (window.appBridge) window.appBridge.postMessage(message); }
document.addEventListener("click", function (event) {
  var button = event.target.closest("[data-action]");
  if (button) post(button.getAttribute("data-action"));
});
%1
</script>)";

constexpr auto kMessageStyle = R"(<style>
.message { background-color: #ffffff; border: 2px solid #efe5cf; border-radius: 16px; padding: 12px 16px;
  margin-bottom: 12px; }
.message.unread { border-color: #1fa871; }
.message h2 { margin-top: 0; }
.actions { margin-top: 10px; }
button, a.button { font: inherit; font-weight: bold; color: #ffffff; background-color: #1fa871; border: none;
  border-bottom: 5px solid #127650; border-radius: 16px; padding: 12px 22px; margin-right: 8px; min-height: 48px; }
a.button { display: inline-block; box-sizing: border-box; text-decoration: none; line-height: 24px; }
button.secondary, a.button.secondary { color: #21343b; background-color: #efe5cf; border-bottom-color: #cdbf9f; }
.popup { min-height: 70vh; display: flex; flex-direction: column; justify-content: center; text-align: center; }
.popup .message { padding: 20px 16px; }
.popup .picture { font-size: 84px; line-height: 1; margin-bottom: 8px; }
.popup .actions button { margin: 4px; }
</style>)";

// toHtmlEscaped replaces double quotes but leaves single ones, so the result belongs only between
// double quotes.
QString Attribute(const QString& text) {
  return text.toHtmlEscaped();
}

/// The JSON of a page action, ready for an attribute.
QString ActionOf(const Messages::Json& action) {
  // The quotes of the JSON become &quot; here, and the browser turns them back before the script
  // reads the attribute.
  return Attribute(QString::fromStdString(action.dump()));
}

// Returns an empty string for a kind without an offer, which Card takes as the sign to leave out
// the row of actions.
QString OfferButton(const Messages::Message& message) {
  if (message.kind == "gift") {
    return QString(R"(<button data-action="%1">Open the gift</button>)")
        .arg(ActionOf({{"action", "redeemZorvoPointsGift"}, {"giftId", Utf8(message.offer)}}));
  }
  if (message.kind == "multiplier") {
    return QString(R"(<button data-action="%1">Turn it on</button>)")
        .arg(ActionOf({{"action", "activateMultiplier"}, {"multiplierId", Utf8(message.offer)}}));
  }
  return {};
}

QString Card(const Messages::Message& message) {
  const QString offer = OfferButton(message);
  // The last three texts go in through one call of arg, which fills their places in a single pass.
  // In a chain of calls, a title containing "%4" would have the body put into it.
  return QString(R"(<div class="message%1" id="message-%2"><h2>%3</h2><p>%4</p>%5</div>)")
      .arg(message.isRead ? "" : " unread")
      .arg(message.id)
      .arg(message.title.toHtmlEscaped(), message.body.toHtmlEscaped(),
           offer.isEmpty() ? QString() : "<div class=\"actions\">" + offer + "</div>");
}

/// An emoji for the kind of a message, as an HTML entity.
const char* PictureOf(const QString& kind) {
  // These entities must reach the page unescaped, or the reader would see their code instead of
  // the picture.
  if (kind == "gift") return "&#x1F381;";
  if (kind == "multiplier") return "&#x26A1;";
  return "&#x1F44B;";
}

/// A popup has its window to itself, so its message stands in the middle under a picture of its kind.
QString Popup(const Messages::Message& message, const QString& buttons) {
  return QString(R"(<div class="popup"><div class="picture">%1</div>%2<div class="actions">%3</div></div>)")
      .arg(PictureOf(message.kind), Card(message), buttons);
}

QString Body(const QString& cards, const QString& buttons, const QString& onLoad) {
  // Only the script goes through arg. Formatting the joined page instead would also replace a "%1"
  // that a player's message happens to contain.
  return QString(kMessageStyle) + cards + "<div class=\"actions\">" + buttons + "</div>" + QString(kScript).arg(onLoad);
}

/// The reward configuration that the app holds carries the badge's count and the popups still to come.
constexpr auto kRefreshTheApp = R"(post("updateUserRewardConfig");)";

}  // namespace

namespace MessagePages {

QHttpServerResponse Home(const ServerContext& server, const Account& player) {
  Messages messages(server);
  QString cards;
  for (const Messages::Message& message : messages.For(player.uid)) cards += Card(message);
  if (cards.isEmpty()) cards = "<p class=\"lead\">No messages yet.</p>";
  // Comes after the cards are built, because the unread frame depends on isRead; marking first
  // could lose the frame on the very visit that shows the message.
  messages.MarkAllRead(player.uid);
  // The script forwards the attribute's text as it stands, so a bare word such as "reload" works
  // as well as JSON.
  const QString buttons = QString(R"(<button class="secondary" data-action="reload">Refresh</button>)"
                                  R"(<a class="button secondary" href="msgcenter://close">Close</a>)");
  return WebPages::Respond("Messages", Body(cards, buttons, kRefreshTheApp));
}

QHttpServerResponse One(const ServerContext& server, const Account& player, const QString& kind, const QString& mid,
                        const QUrlQuery& query) {
  bool isNumber = false;
  const std::int64_t id = mid.toLongLong(&isNumber);
  Messages messages(server);
  // An id such as "12a", or one too large for 64 bits, fails to parse and gets the same 404 as a
  // message that isn't found.
  const auto message = isNumber ? messages.Find(player.uid, id) : std::nullopt;
  if (!message) {
    return {"text/html; charset=utf-8", "<p>There is no such message.</p>", QHttpServerResponse::StatusCode::NotFound};
  }
  // Only the exact value "true" counts, and only for a popup; with "popupSeen=1" the page is shown
  // but nothing is marked.
  const bool seen = kind == "popup" && query.queryItemValue("popupSeen") == "true";
  if (seen) messages.MarkPopupSeen(player.uid, id);
  const QString buttons = QString(R"(<button class="secondary" data-action="close">Close</button>)");
  // An empty string still has to be passed to arg, since it removes the "%1" from the script.
  const QString onLoad = seen ? kRefreshTheApp : "";
  if (kind == "popup") {
    // Popup places the buttons inside its own centred block, so this page skips Body and must add
    // the style and script itself.
    return WebPages::Respond("News", QString(kMessageStyle) + Popup(*message, buttons) + QString(kScript).arg(onLoad));
  }
  return WebPages::Respond("Message", Body(Card(*message), buttons, onLoad));
}

// Needs no account, unlike Home and One, so it can answer a request that has none.
QHttpServerResponse Refused() {
  return {"text/html; charset=utf-8", "<p>Sign in to the app to see your messages.</p>",
          QHttpServerResponse::StatusCode::Unauthorized};
}

}  // namespace MessagePages
