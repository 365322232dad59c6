// The tables of the server's database, created or brought up to date when the server opens it.
#pragma once

class SqliteDatabase;

namespace ServerSchema {

void Prepare(SqliteDatabase& database);

}  // namespace ServerSchema
