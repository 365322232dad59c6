// A SQLite database on one file, used from one thread, with statements whose values are always bound parameters.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A failure of the database itself, not of the caller's request.
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SqliteDatabase {
 public:
  using Value = std::variant<std::nullptr_t, std::int64_t, QString>;

  /// One row of a result: its columns in the order of the query.
  class Row {
   public:
    explicit Row(std::vector<Value> columns) : _columns(std::move(columns)) {}

    std::int64_t Integer(int column) const;
    QString Text(int column) const;
    bool IsNull(int column) const { return std::holds_alternative<std::nullptr_t>(_columns.at(column)); }

   private:
    std::vector<Value> _columns;
  };

  /// Commits when `Commit` is called; rolls back when it goes out of scope before that.
  class Transaction {
   public:
    explicit Transaction(SqliteDatabase& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

   private:
    SqliteDatabase& _database;
    bool _isOpen = true;
  };

  /// Creates the file when it is missing. Throws `DatabaseError`.
  explicit SqliteDatabase(const QString& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  /// Runs one statement with `?` placeholders; returns the rows it produced.
  std::vector<Row> Query(const char* sql, const std::vector<Value>& parameters = {});
  std::optional<Row> QueryOne(const char* sql, const std::vector<Value>& parameters = {});
  /// Runs a query of a row that the data guarantees, such as a player's row just made sure of; throws
  /// `DatabaseError` when it is missing all the same.
  Row QueryRow(const char* sql, const std::vector<Value>& parameters = {});
  /// Runs a query of one number, such as a count; 0 when it gives no row.
  std::int64_t QueryNumber(const char* sql, const std::vector<Value>& parameters = {});
  /// Runs one statement and returns the number of rows it changed.
  int Execute(const char* sql, const std::vector<Value>& parameters = {});
  /// Several statements without parameters, such as a schema.
  void ExecuteScript(const char* sql);

 private:
  [[noreturn]] void Fail(const char* what) const;

  sqlite3* _db = nullptr;
};
