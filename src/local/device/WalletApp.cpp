#include "local/device/WalletApp.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUrlQuery>

#include "engine/core/Owner.h"
#include "engine/core/PendingIo.h"
#include "engine/core/Text.h"
#include "engine/net/ReplyFinished.h"
#include "local/device/Lnurl.h"
#include "local/device/SimulatedDevice.h"

namespace {

/// Of real time: the transport's own limit.
constexpr int kTransferTimeoutMs = 30'000;
constexpr int kHttpOk = 200;
constexpr int kInvoiceNoiseLength = 52;

/// An invented invoice for the amount: the shape of one, which no node would pay.
QString InventedInvoice(qint64 sats) {
  constexpr std::string_view kAlphabet = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
  QString noise;
  for (int i = 0; i < kInvoiceNoiseLength; ++i) {
    noise += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(static_cast<int>(kAlphabet.size()))]);
  }
  return Format("lnbc{0}n1psim{1}", sats * 10, noise);
}

QString ReasonOf(const Json& body, const QString& otherwise) {
  const Json& reason = body.is_object() ? body.value("reason", Json()) : Json();
  return reason.is_string() && !reason.get<QString>().isEmpty() ? reason.get<QString>() : otherwise;
}

bool IsError(const Json& body) {
  return body.is_object() && body.value("status", Json()) == "ERROR";
}

}  // namespace

WalletApp::WalletApp(Facts facts, SimulatedDevice& device) : _facts(std::move(facts)), _device(device) {}

WalletApp::~WalletApp() {
  Owner::End(this);
}

void WalletApp::SetInstalled(bool isInstalled) {
  if (std::exchange(_isInstalled, isInstalled) == isInstalled) return;
  if (!isInstalled) {
    ++_visit;
    _step = Step::Empty;
    _callback.clear();
    _k1.clear();
    _amountMsat = 0;
    _description.clear();
    _problem.clear();
  }
  _device.GetJournal().Record("device", {{"wallet", WalletId()}, {"installed", isInstalled}});
  _device.SaveState();
  emit changed();
  _device.NoteChange();
}

bool WalletApp::Takes(const QString& link) const {
  return std::ranges::any_of(_facts.prefixes, [&](const QString& prefix) { return link.startsWith(prefix); });
}

void WalletApp::Receive(const QString& link) {
  Record("received");
  Read(WithdrawalLinkOf(link));
}

void WalletApp::PasteFromClipboard() {
  const QString pasted = _device.Clipboard().Text().trimmed();
  if (pasted.isEmpty()) return Fail("The clipboard is empty. Copy a withdrawal link first.");
  Record("pasted");
  Read(WithdrawalLinkOf(pasted));
}

QString WalletApp::WithdrawalLinkOf(const QString& text) const {
  for (const QString& prefix : _facts.prefixes) {
    if (text.startsWith(prefix)) return text.mid(prefix.size());
  }
  return text;
}

void WalletApp::Read(const QString& lnurl) {
  const int visit = ++_visit;
  _callback.clear();
  _k1.clear();
  _amountMsat = 0;
  _description.clear();
  const auto page = Lnurl::Decode(lnurl);
  if (!page) return Fail("This is not a withdrawal link that the wallet can read.");
  if (!MayFetch(*page)) return Fail("The wallet does not open the withdrawal's address.");
  Show(Step::Reading);
  ReadAsync(*page, visit);
}

Task<> WalletApp::ReadAsync(QUrl page, int visit) {
  const Reply reply = co_await GetAsync(page);
  if (visit != _visit) co_return;
  if (!reply.error.isEmpty()) co_return Fail(reply.error);
  const Json& body = reply.body;
  if (IsError(body)) co_return Fail(ReasonOf(body, "The withdrawal cannot be claimed."));
  if (!body.is_object() || body.value("tag", Json()) != "withdrawRequest") {
    co_return Fail("The link's page offers no withdrawal.");
  }
  const Json& callback = body.value("callback", Json());
  const Json& k1 = body.value("k1", Json());
  const Json& most = body.value("maxWithdrawable", Json());
  const QUrl claim = callback.is_string() ? QUrl(callback.get<QString>(), QUrl::StrictMode) : QUrl();
  if (!MayFetch(claim) || !k1.is_string() || !most.is_number_integer() || most.get<qint64>() <= 0) {
    co_return Fail("The withdrawal's page is damaged.");
  }
  _callback = claim;
  _k1 = k1.get<QString>();
  _amountMsat = most.get<qint64>();
  const Json& description = body.value("defaultDescription", Json());
  _description = description.is_string() ? description.get<QString>() : QString();
  Show(Step::Ready);
}

void WalletApp::Claim() {
  if (_step != Step::Ready && (_step != Step::Failed || !_callback.isValid())) return;
  if (knobs.claimFails) return Fail("The wallet's node could not make an invoice. Nothing was claimed.");
  QUrl claim = _callback;
  QUrlQuery query(claim);
  query.removeQueryItem("k1");
  query.removeQueryItem("pr");
  query.addQueryItem("k1", _k1);
  query.addQueryItem("pr", InventedInvoice(AmountSats()));
  claim.setQuery(query);
  Show(Step::Claiming);
  Record("claiming");
  ClaimAsync(claim, _visit);
}

Task<> WalletApp::ClaimAsync(QUrl claim, int visit) {
  const Reply reply = co_await GetAsync(claim);
  if (visit != _visit) co_return;
  if (knobs.losesClaimAnswer) co_return Fail("The server did not answer. The claim may have gone through.");
  if (!reply.error.isEmpty()) co_return Fail(reply.error);
  if (IsError(reply.body) || !reply.body.is_object() || reply.body.value("status", Json()) != "OK") {
    co_return Fail(ReasonOf(reply.body, "The server refused the claim."));
  }
  Record("claimed");
  Show(Step::Claimed);
}

Task<WalletApp::Reply> WalletApp::GetAsync(QUrl url) {
  if (!_device.IsOnline()) co_return Reply{.error = "The phone is offline."};
  if (!_network) _network = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(url);
  request.setTransferTimeout(kTransferTimeoutMs);
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
      _network->get(request), [](QNetworkReply* done) { done->deleteLater(); });
  {
    const PendingIo io;
    co_await ReplyFinished(*reply);
  }
  Reply answer{.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
  answer.body = Json::parse(reply->readAll().toStdString(), nullptr, false);
  if (answer.status == 0) {
    answer.error = "The server cannot be reached: " + reply->errorString();
  } else if (answer.status != kHttpOk && !IsError(answer.body)) {
    answer.error = Format("The server answered with HTTP status {0}.", answer.status);
  }
  co_return answer;
}

bool WalletApp::MayFetch(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == "https") return true;
  const QHostAddress host(url.host());
  return url.scheme() == "http" &&
         (url.host().compare("localhost", Qt::CaseInsensitive) == 0 || (!host.isNull() && host.isLoopback()));
}

void WalletApp::Fail(const QString& problem) {
  _problem = problem;
  Record("failed");
  _step = Step::Failed;
  emit changed();
}

void WalletApp::ToggleClaimFails() {
  knobs.claimFails = !knobs.claimFails;
  emit changed();
}

void WalletApp::ToggleRefusesLinks() {
  knobs.refusesLinks = !knobs.refusesLinks;
  emit changed();
}

QString WalletApp::AmountText() const {
  return _amountMsat > 0 ? QLocale().toString(AmountSats()) + " sats" : QString();
}

void WalletApp::Record(const char* what) {
  _device.GetJournal().Record("device", {{"wallet", WalletId()}, {"link", what}});
}

void WalletApp::Show(Step step) {
  _problem.clear();
  _step = step;
  emit changed();
}

#include "moc_WalletApp.cpp"
