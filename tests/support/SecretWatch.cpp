#include "support/SecretWatch.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrlQuery>

#include "engine/core/Json.h"
#include "local/server/SqliteDatabase.h"

namespace {

/// The local server's ID and sign-in tokens and the simulated providers' tokens are Base64url of a JSON object, which
/// begins with "eyJ". Only where a word begins: random identifiers hold those three letters now and then.
const QRegularExpression kToken(R"((?<![A-Za-z0-9_-])eyJ[A-Za-z0-9_-]{16,})");
/// Whoever reads a Lightning link can take its payout: the Bech32 text ("lnurl", the separator "1" and data) or the
/// withdrawal address that it encodes. A line that only names the kind of link gives nothing away.
const QRegularExpression kLightningLink(R"(lnurl1[02-9ac-hj-np-z]{8,}|/lnurl/withdraw/[^\s"/?&]+)",
                                        QRegularExpression::CaseInsensitiveOption);

Json ReadJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return Json::parse(file.readAll().toStdString(), nullptr, /*allow_exceptions=*/false);
}

/// Every string under the key anywhere in the value.
void CollectStrings(const Json& value, const std::string& key, QStringList& found) {
  if (value.is_array()) {
    for (const Json& item : value) CollectStrings(item, key, found);
  } else if (value.is_object()) {
    for (const auto& [name, item] : value.items()) {
      if (name == key && item.is_string()) found << item.get<QString>();
      CollectStrings(item, key, found);
    }
  }
}

bool IsWordCharacter(QChar character) {
  return character.isLetterOrNumber();
}

/// As a whole word, so that a code of six digits does not match inside a longer number.
bool StandsIn(const QString& line, const QString& secret) {
  for (qsizetype at = line.indexOf(secret); at >= 0; at = line.indexOf(secret, at + 1)) {
    const qsizetype end = at + secret.size();
    const bool startsWord = at == 0 || !IsWordCharacter(line[at - 1]);
    const bool endsWord = end == line.size() || !IsWordCharacter(line[end]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

QStringList ReferralCodesOf(const QString& database) {
  if (!QFile::exists(database)) return {};
  QStringList codes;
  try {
    SqliteDatabase server(database);
    for (const auto& row : server.Query("SELECT code FROM referral_codes")) codes << row.Text(0);
  } catch (const std::exception&) {
    // A server that never made its tables has no codes.
    return {};
  }
  return codes;
}

/// The device's GUID, which signs its guest in, as this app and the maker's others keep it in their stores.
QStringList DeviceGuidsIn(const QDir& device) {
  QStringList guids;
  for (const QString& store : device.entryList({"*.json"}, QDir::Files)) {
    CollectStrings(ReadJson(device.filePath(store)), "zorvoDeviceGUID", guids);
  }
  return guids;
}

QStringList RedeemableCodesOf(const Json& settings) {
  QStringList codes;
  const Json& redeemable = settings.is_object() ? settings.value("redeemableCodes", Json::object()) : Json();
  if (redeemable.is_object()) {
    for (const auto& [code, offer] : redeemable.items()) codes << QString::fromStdString(code);
  }
  return codes;
}

}  // namespace

void SecretWatch::Add(const QString& secret) {
  if (secret.size() >= kShortestSecret) _secrets.insert(secret);
}

void SecretWatch::Typed(const QString& text) {
  if (!_shown.contains(text)) Add(text);
}

void SecretWatch::TypedInTheClear(const QString& text) {
  _shown.insert(text);
  _secrets.erase(text);
}

void SecretWatch::CollectFrom(const QString& profile) {
  const QDir folder(profile);
  QStringList found;
  CollectStrings(ReadJson(folder.filePath("backend/session.json")), "refreshToken", found);
  const Json mailbox = ReadJson(folder.filePath("device/mailbox.json"));
  CollectStrings(mailbox, "code", found);
  QStringList links;
  CollectStrings(mailbox, "link", links);
  for (const QString& link : links) {
    for (const auto& [name, value] : QUrlQuery(QUrl(link)).queryItems(QUrl::FullyDecoded)) found << value;
  }
  found << DeviceGuidsIn(QDir(folder.filePath("device")));
  // The key of a server in a process of its own, which this run's phone reads the mail with.
  found << qEnvironmentVariable("ZORVO_MAILBOX_KEY");
  found << ReferralCodesOf(folder.filePath("server/server.sqlite3"));
  found << RedeemableCodesOf(ReadJson(":/server/settings.json"));
  found << RedeemableCodesOf(ReadJson(folder.filePath("server/settings.json")));
  for (const QString& secret : found) Add(secret);
}

QStringList SecretWatch::LeaksIn(const QStringList& lines) const {
  QStringList leaks;
  for (const QString& line : lines) {
    if (kToken.match(line).hasMatch()) leaks << "a token: " + line;
    if (kLightningLink.match(line).hasMatch()) leaks << "a Lightning link: " + line;
    for (const QString& secret : _secrets) {
      if (StandsIn(line, secret)) leaks << secret + ": " + line;
    }
  }
  return leaks;
}

QStringList SecretWatch::LeaksInJournal(const QString& profile) const {
  QFile file(QDir(profile).filePath("journal.jsonl"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  while (!file.atEnd()) lines << QString::fromUtf8(file.readLine()).trimmed();
  return LeaksIn(lines);
}
