/*
 * Writes each entry as a single unbuffered line, under a lock that keeps entries from different
 * threads apart.
 */
#include "local/Journal.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"

Journal::Journal(const QString& path) : _file(path) {
  if (!_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Console::Report(Format("The journal {0} cannot be written: {1}", path, _file.errorString()));
  }
}

void Journal::Record(const char* kind, const Json& fields) {
  Json entry = {{"kind", kind}};
  entry.update(fields);
  // Invalid UTF-8 is replaced, as dump would otherwise throw.
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  const std::scoped_lock lock(_mutex);
  if (_file.isOpen()) _file.write(line.data(), std::ssize(line));
}
