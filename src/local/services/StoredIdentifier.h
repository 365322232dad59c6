// An identifier that a hosted service keeps for this installation: made once, then read back from the profile.
#pragma once

#include <QString>

#include <functional>

namespace StoredIdentifier {

/// The file's text, or else a new identifier from `make`, which is written to the file. A file that cannot be
/// written is reported on the console; the identifier then lasts for this run only.
QString LoadOrMake(const QString& path, const std::function<QString()>& make);
void Store(const QString& path, const QString& identifier);

}  // namespace StoredIdentifier
