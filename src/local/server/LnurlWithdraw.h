// The withdrawal pages of Lightning cash-outs, which a wallet reads from the cash-out's link: what it may withdraw,
// and the claim that pays it to the wallet's invoice once, however many wallets try.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

struct ServerContext;

class LnurlWithdraw {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr auto kDescription = "Keltrum Solitaire cash-out";

  explicit LnurlWithdraw(ServerContext& server) : _server(server) {}

  /// The withdrawal offer of the key, or an error once it is claimed or cancelled.
  Json Offer(const QString& key) const;
  /// Pays the open withdrawal of the key to `invoice`. `queryKey` repeats the key, as wallets send it.
  Json Claim(const QString& key, const QString& queryKey, const QString& invoice) const;

 private:
  ServerContext& _server;
};
