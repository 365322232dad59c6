/*
 * Fetches pages over HTTP and cuts each at its first form, so that the form's fields can be shown
 * between two pieces of markup. Open, Back, Forward and followed links set the place in the
 * history and then call Show, which takes the page from the cache or starts FetchAsync; a posted
 * form is fetched from Visit without the cache. Each such step raises _visit, and a reply that
 * comes back with an older number is dropped. The place in the history must be set before ShowPage
 * runs, because a form's action is resolved against the current page.
 */
#include "local/device/SimulatedBrowser.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrlQuery>

#include "engine/core/Owner.h"
#include "engine/core/PendingIo.h"
#include "engine/core/Text.h"
#include "engine/net/ReplyFinished.h"
#include "local/device/SimulatedDevice.h"

namespace {

/// Of real time: the transport's own limit.
constexpr int kTransferTimeoutMs = 30'000;
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;

// Takes the first title, across line breaks if need be, and passes it through an HTML parse so
// that entities become characters. Without a title the result is a null string.
QString TitleOf(const QString& html) {
  static const QRegularExpression kTitle("<title>(.*?)</title>", QRegularExpression::CaseInsensitiveOption |
                                                                     QRegularExpression::DotMatchesEverythingOption);
  const auto found = kTitle.match(html);
  return found.hasMatch() ? QTextDocumentFragment::fromHtml(found.captured(1)).toPlainText().trimmed() : QString();
}

QString Unescaped(const QString& attribute) {
  return QTextDocumentFragment::fromHtml(attribute).toPlainText();
}

/// The attributes of a tag, by lower-case name, unescaped.
std::map<QString, QString> AttributesOf(const QString& tag) {
  // Matches only values in double quotes; a bare attribute is passed over. If a name occurs twice,
  // the later value wins.
  static const QRegularExpression kAttribute(R"re(([A-Za-z][\w-]*)\s*=\s*"([^"]*)")re");
  std::map<QString, QString> attributes;
  for (const auto& found : kAttribute.globalMatch(tag)) {
    attributes[found.captured(1).toLower()] = Unescaped(found.captured(2));
  }
  return attributes;
}

}  // namespace

SimulatedBrowser::SimulatedBrowser(SimulatedDevice& device, QObject* parent) : DeviceBrowser(device, parent) {}

SimulatedBrowser::~SimulatedBrowser() {
  Owner::End(this);
}

void SimulatedBrowser::Open(const QUrl& url, const QString& title, bool showsHistoryButtons) {
  BeginOpening(title, showsHistoryButtons);
  _history = {PageOf(url, _server)};
  _at = 0;
  Show();
}

void SimulatedBrowser::Follow(const QString& link) {
  // A relative link is taken from the page's address: on /help/start, "rules" leads to
  // /help/rules.
  const QUrl target = CurrentPage().resolved(QUrl(link));
  if (IsWebAddress(target)) Visit(target);
}

void SimulatedBrowser::Submit(const QVariantMap& values) {
  if (!_form) return;
  QUrlQuery fields;
  for (const Form::Field& field : _form->fields) {
    // A hidden field goes with the page's own value even if `values` has one of that name; a field
    // that `values` lacks goes empty.
    fields.addQueryItem(field.name, field.type == "hidden" ? field.value : values.value(field.name).toString());
  }
  // Form encoding writes a blank as "+", so a "+" of the text itself must be escaped.
  QByteArray body = fields.toString(QUrl::FullyEncoded).replace("+", "%2B").replace("%20", "+").toUtf8();
  QUrl target = _form->action;
  if (!IsWebAddress(target)) return;
  if (!_form->isPost) {
    // For a GET the fields replace the query that the action had. Clearing the body makes it null,
    // which is how Visit tells a plain page from a post.
    target.setQuery(QString::fromUtf8(body));
    body.clear();
  }
  Visit(target, body);
}

void SimulatedBrowser::Visit(const QUrl& target, QByteArray form) {
  // Drops what Forward would have reached: with A, B, C and B current (_at is 1), C goes and the
  // new page takes index 2.
  _history.erase(_history.begin() + _at + 1, _history.end());
  _history << target;
  ++_at;
  if (form.isNull()) {
    Show();
    return;
  }
  // The answer to a form is never kept: going back to it asks again.
  const int visit = ++_visit;
  _pageTitle.clear();
  // Empties the old page and its form, so that neither can be used while the answer is on its way.
  ShowPage({});
  ClearProblem();
  _isLoading = CanShow(target);
  if (_isLoading) FetchAsync(target, visit, std::move(form));
  emit changed();
}

QVariantList SimulatedBrowser::FormFields() const {
  QVariantList fields;
  if (!_form) return fields;
  for (const Form::Field& field : _form->fields) {
    if (field.type == "hidden") continue;
    fields << QVariantMap{
        {"name", field.name}, {"placeholder", field.placeholder}, {"isPassword", field.type == "password"}};
  }
  return fields;
}

void SimulatedBrowser::ShowPage(const QString& html) {
  static const QRegularExpression kForm(
      R"re(<form\b([^>]*)>(.*?)</form>)re",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kInput(R"re(<input\b([^>]*)>)re", QRegularExpression::CaseInsensitiveOption);
  _form.reset();
  const auto form = kForm.match(html);
  if (!form.hasMatch()) {
    _html = html;
    return;
  }
  // Set before the form is parsed, since the head for the second piece is looked up in this first
  // one.
  _html = html.left(form.capturedStart());
  const auto attributes = AttributesOf(form.captured(1));
  const auto attribute = [](const std::map<QString, QString>& of, const char* name) {
    const auto found = of.find(name);
    return found == of.end() ? QString() : found->second;
  };
  // The part after the form keeps the page's styles.
  static const QRegularExpression kHead(R"re(<head\b.*?</head>)re", QRegularExpression::CaseInsensitiveOption |
                                                                        QRegularExpression::DotMatchesEverythingOption);
  Form parsed{.action = CurrentPage().resolved(QUrl(attribute(attributes, "action"))),
              .isPost = attribute(attributes, "method").toLower() == "post",
              .htmlAfter = "<html>" + kHead.match(_html).captured() + "<body>" + html.mid(form.capturedEnd())};
  for (const auto& input : kInput.globalMatch(form.captured(2))) {
    const auto field = AttributesOf(input.captured(1));
    const QString type = attribute(field, "type").toLower();
    // The button only lends its caption and is not sent as a field. An input without a name is not
    // sent either, as in any browser.
    if (type == "submit") {
      parsed.button = attribute(field, "value");
    } else if (!attribute(field, "name").isEmpty()) {
      parsed.fields.push_back({attribute(field, "name"), type.isEmpty() ? "text" : type, attribute(field, "value"),
                               attribute(field, "placeholder")});
    }
  }
  if (parsed.button.isEmpty()) parsed.button = "Send";
  _form = std::move(parsed);
}

void SimulatedBrowser::Back() {
  if (!CanGoBack()) return;
  --_at;
  Show();
}

void SimulatedBrowser::Forward() {
  if (!CanGoForward()) return;
  ++_at;
  Show();
}

void SimulatedBrowser::Close() {
  if (!EndOpening()) return;
  // Makes a fetch that is still running stale, so its reply cannot fill the closed browser.
  ++_visit;
  _isLoading = false;
  emit changed();
}

void SimulatedBrowser::Show() {
  const int visit = ++_visit;
  const QUrl url = CurrentPage();
  _pageTitle.clear();
  ShowPage({});
  ClearProblem();
  _isLoading = false;
  if (const auto cached = _cache.find(url.toString()); cached != _cache.end()) {
    _pageTitle = cached->second.title;
    // The cache holds the raw markup, so it goes through the same split as a fresh page.
    ShowPage(cached->second.html);
  } else if (CanShow(url)) {
    _isLoading = true;
    FetchAsync(url, visit, {});
  }
  emit changed();
}

// The arguments are taken by value because the coroutine runs on after its caller has returned.
Task<> SimulatedBrowser::FetchAsync(QUrl url, int visit, QByteArray form) {
  if (!_network) _network = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(url);
  request.setTransferTimeout(kTransferTimeoutMs);
  if (!form.isNull()) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  // Released through deleteLater, since Qt forbids deleting a reply directly while its finished
  // signal is being handled.
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
      form.isNull() ? _network->get(request) : _network->post(request, form),
      [](QNetworkReply* done) { done->deleteLater(); });
  {
    const PendingIo io;
    co_await ReplyFinished(*reply);
  }
  // Checked before any member is touched: the page now current may have finished loading already.
  if (visit != _visit) co_return;
  _isLoading = false;
  // 0 when no HTTP answer came at all, which leads to the problem below.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString html = QString::fromUtf8(reply->readAll());
  // A 404 brings the server's own page, which is shown like any other but not cached.
  if (status == kHttpOk || status == kHttpNotFound) {
    ShowPage(html);
    _pageTitle = TitleOf(html);
    // A page with a form may carry what works once, such as a token.
    if (status == kHttpOk && form.isNull() && !_form) _cache[url.toString()] = {_pageTitle, html};
  } else {
    // An answer can be without a network error and still be no page: a 204 is reported by its
    // status.
    const QString why =
        reply->error() == QNetworkReply::NoError ? Format("HTTP status {0}", status) : reply->errorString();
    ShowProblem("The page could not be loaded: " + why, true);
  }
  emit changed();
}

#include "moc_SimulatedBrowser.cpp"
