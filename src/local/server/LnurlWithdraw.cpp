/*
 * Answers a wallet's two requests for a Lightning cash-out: the offer, then the claim. Both find
 * the cash-out by its withdrawal key. A refusal is returned as an ordinary answer with status
 * "ERROR" and a reason, not thrown.
 */
#include "local/server/LnurlWithdraw.h"

#include "local/server/Cashouts.h"
#include "local/server/ServerContext.h"

namespace {

constexpr qsizetype kLongestInvoice = 4096;

LnurlWithdraw::Json Error(const char* reason) {
  return {{"status", "ERROR"}, {"reason", reason}};
}

/// What a wallet's payment request looks like; the amount inside it is not read.
bool IsInvoice(const QString& invoice) {
  // A check of form only: "LNBC1..." passes in either letter case, while a text with a blank or
  // above the length limit fails.
  return invoice.size() <= kLongestInvoice && invoice.startsWith("ln", Qt::CaseInsensitive) &&
         !invoice.contains(QChar(' '));
}

}  // namespace

LnurlWithdraw::Json LnurlWithdraw::Offer(const QString& key) const {
  const Cashouts cashouts(_server);
  const auto cashout = cashouts.FindByWithdrawKey(key);
  if (!cashout || cashout->status != Cashouts::kPendingLightning) {
    return Error("This withdrawal has been claimed or cancelled.");
  }
  // The same amount is the least and the most, so a wallet can take the whole withdrawal but no
  // part of it.
  const std::int64_t millisatoshis = cashouts.MillisatoshisOf(*cashout);
  return {{"tag", "withdrawRequest"},
          {"callback", Utf8(_server.baseUrl + Cashouts::kWithdrawPath + key + "/claim")},
          {"k1", Utf8(key)},
          {"minWithdrawable", millisatoshis},
          {"maxWithdrawable", millisatoshis},
          {"defaultDescription", kDescription}};
}

LnurlWithdraw::Json LnurlWithdraw::Claim(const QString& key, const QString& queryKey, const QString& invoice) const {
  // These two checks need no database, so they come before the lookup.
  if (queryKey != key) return Error("The k1 of the claim is not this withdrawal's.");
  if (!IsInvoice(invoice)) return Error("The claim needs a Lightning invoice as pr.");
  Cashouts cashouts(_server);
  const auto cashout = cashouts.FindByWithdrawKey(key);
  // An unknown key and a cash-out that is no longer open get the same answer. Claim itself says
  // whether it was still open, so a second claim ends here.
  if (!cashout || !cashouts.Claim(*cashout, invoice)) return Error("This withdrawal has been claimed or cancelled.");
  return {{"status", "OK"}};
}
