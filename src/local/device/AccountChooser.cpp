/*
 * Runs a sheet whose open state is nothing but a stored callback. Open keeps the callback; Pick,
 * Cancel or a newer Open leads to Close, which takes it out and calls it. AddAccount normalises an
 * entry, appends it and rewrites the whole list in the file that Load read at construction. While
 * _fails is set, Open stores nothing and reports a failure through the device instead.
 */
#include "local/device/AccountChooser.h"

#include <QRegularExpression>
#include <QUuid>

#include "engine/core/Console.h"
#include "local/device/DeviceFiles.h"
#include "local/device/SimulatedDevice.h"

namespace {

bool LooksLikeAnAddress(const QString& email) {
  static const QRegularExpression kAddress(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
  return kAddress.match(email).hasMatch();
}

}  // namespace

AccountChooser::AccountChooser(SimulatedDevice& device, QString provider, const QString& fileName, bool needsEmail)
    : _device(device),
      _provider(std::move(provider)),
      _file(device.Folder() + "/" + fileName),
      _needsEmail(needsEmail) {
  Load();
}

void AccountChooser::SetFails(bool fails) {
  if (std::exchange(_fails, fails) != fails) emit changed();
}

void AccountChooser::Open(Answer answer) {
  if (_fails) {
    _device.GetJournal().Record("account_chooser", {{"provider", _provider}, {"outcome", "failed"}});
    // Deferred, so that the caller never hears the answer before Open has returned. A sheet that
    // was open already stays as it is.
    return _device.Later(0, [answer = std::move(answer)] { answer({.failed = true}); });
  }
  if (IsOpen()) Close({});
  _answer = std::move(answer);
  emit changed();
}

QString AccountChooser::AddAccount(const QString& name, const QString& email) {
  const QString trimmedName = name.trimmed();
  const QString trimmedEmail = email.trimmed().toLower();
  if (trimmedName.isEmpty()) return "Enter a name.";
  if (trimmedEmail.isEmpty() && _needsEmail) return "Enter an email address.";
  if (!trimmedEmail.isEmpty() && !LooksLikeAnAddress(trimmedEmail)) return "That email address is not valid.";
  const bool isTaken = !trimmedEmail.isEmpty() && std::ranges::any_of(_accounts, [&](const Account& account) {
    return account.email == trimmedEmail;
  });
  if (isTaken) return "That account is on this phone already.";
  _accounts.push_back({QUuid::createUuid().toString(QUuid::WithoutBraces), trimmedName, trimmedEmail});
  Save();
  emit changed();
  return {};
}

void AccountChooser::Pick(int index) {
  if (!IsOpen() || index < 0 || index >= std::ssize(_accounts)) return;
  Close({.account = _accounts[index]});
}

QString AccountChooser::AddAndPick(const QString& name, const QString& email) {
  const QString refusal = AddAccount(name, email);
  // AddAccount appends, so the new account is the last one. With the sheet closed, Pick does
  // nothing and the account is merely added.
  if (refusal.isEmpty()) Pick(static_cast<int>(_accounts.size()) - 1);
  return refusal;
}

void AccountChooser::Cancel() {
  if (IsOpen()) Close({});
}

void AccountChooser::Close(Outcome outcome) {
  // Emptied before the callback runs: IsOpen is false by then, and a callback that calls Open
  // again does not lose its new request.
  const Answer answer = std::exchange(_answer, {});
  _device.GetJournal().Record("account_chooser",
                              {{"provider", _provider}, {"outcome", outcome.account ? "picked" : "cancelled"}});
  emit changed();
  answer(std::move(outcome));
}

QVariantList AccountChooser::AccountsForQml() const {
  QVariantList accounts;
  for (const Account& account : _accounts) accounts << QVariantMap{{"name", account.name}, {"email", account.email}};
  return accounts;
}

void AccountChooser::Load() {
  const Json stored = DeviceFiles::Read(_file);
  if (!stored.is_array()) return;
  for (const Json& account : stored) {
    // An entry without a text id is skipped, and the others still load.
    if (!account.is_object() || !account.value("id", Json()).is_string()) continue;
    _accounts.push_back(
        {account["id"].get<QString>(), account.value("name", QString()), account.value("email", QString())});
  }
}

void AccountChooser::Save() const {
  Json accounts = Json::array();
  for (const Account& account : _accounts) {
    accounts.push_back({{"id", account.id}, {"name", account.name}, {"email", account.email}});
  }
  try {
    DeviceFiles::Write(_file, accounts);
  } catch (const std::exception& error) {
    // The list in memory keeps the new account for this run.
    Console::Report(QString("The phone cannot keep its accounts: ") + error.what());
  }
}

#include "moc_AccountChooser.cpp"
