#include "local/server/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

/// Finalizes the statement however the call ends.
struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

std::int64_t SqliteDatabase::Row::Integer(int column) const {
  const Value& value = _columns.at(column);
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (std::holds_alternative<std::nullptr_t>(value)) return 0;
  throw DatabaseError("a text column was read as a number");
}

QString SqliteDatabase::Row::Text(int column) const {
  const Value& value = _columns.at(column);
  if (const auto* text = std::get_if<QString>(&value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return QString::number(*number);
  return {};
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : _database(database) {
  _database.ExecuteScript("BEGIN IMMEDIATE");
}

SqliteDatabase::Transaction::~Transaction() {
  if (_isOpen) sqlite3_exec(_database._db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Transaction::Commit() {
  _database.ExecuteScript("COMMIT");
  _isOpen = false;
}

SqliteDatabase::SqliteDatabase(const QString& path) {
  const int opened = sqlite3_open_v2(path.toUtf8().constData(), &_db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened != SQLITE_OK) {
    const std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(opened);
    sqlite3_close(_db);
    throw DatabaseError("cannot open " + path.toStdString() + ": " + reason);
  }
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);
  ExecuteScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_close(_db);
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Query(const char* sql, const std::vector<Value>& parameters) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(_db, sql, -1, &raw, nullptr) != SQLITE_OK) Fail("prepare");
  const Statement statement(raw);
  for (int i = 0; i < std::ssize(parameters); ++i) {
    const int position = i + 1;
    const int bound = std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return sqlite3_bind_null(raw, position);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return sqlite3_bind_int64(raw, position, value);
          } else {
            const QByteArray text = value.toUtf8();
            return sqlite3_bind_text(raw, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
          }
        },
        parameters[i]);
    if (bound != SQLITE_OK) Fail("bind");
  }

  std::vector<Row> rows;
  for (;;) {
    const int stepped = sqlite3_step(raw);
    if (stepped == SQLITE_DONE) break;
    if (stepped != SQLITE_ROW) Fail("step");
    std::vector<Value> columns;
    for (int column = 0, count = sqlite3_column_count(raw); column < count; ++column) {
      switch (sqlite3_column_type(raw, column)) {
        case SQLITE_NULL: columns.emplace_back(nullptr); break;
        case SQLITE_INTEGER: columns.emplace_back(std::int64_t(sqlite3_column_int64(raw, column))); break;
        default:
          columns.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, column)),
                                                 sqlite3_column_bytes(raw, column)));
      }
    }
    rows.emplace_back(std::move(columns));
  }
  return rows;
}

std::optional<SqliteDatabase::Row> SqliteDatabase::QueryOne(const char* sql, const std::vector<Value>& parameters) {
  auto rows = Query(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

SqliteDatabase::Row SqliteDatabase::QueryRow(const char* sql, const std::vector<Value>& parameters) {
  auto row = QueryOne(sql, parameters);
  if (!row) throw DatabaseError(std::string("a row that must exist is missing: ") + sql);
  return std::move(*row);
}

std::int64_t SqliteDatabase::QueryNumber(const char* sql, const std::vector<Value>& parameters) {
  const auto row = QueryOne(sql, parameters);
  return row ? row->Integer(0) : 0;
}

int SqliteDatabase::Execute(const char* sql, const std::vector<Value>& parameters) {
  Query(sql, parameters);
  return sqlite3_changes(_db);
}

void SqliteDatabase::ExecuteScript(const char* sql) {
  if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("execute");
}

void SqliteDatabase::Fail(const char* what) const {
  throw DatabaseError(std::string("database ") + what + " failed: " + sqlite3_errmsg(_db));
}
