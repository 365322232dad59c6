// The ledger of the server that runs inside the app, read from its database on the profile beside the running server,
// for the checks that no points were lost or paid twice.
#pragma once

#include <QString>

#include "local/server/Ledger.h"
#include "local/server/SqliteDatabase.h"

class ServerLedger {
 public:
  /// The server keeps its data in the profile's "server" folder.
  explicit ServerLedger(const QString& profile) : _database(profile + "/server/server.sqlite3"), _ledger(_database) {}

  const Ledger* operator->() const { return &_ledger; }

 private:
  SqliteDatabase _database;
  Ledger _ledger;
};
