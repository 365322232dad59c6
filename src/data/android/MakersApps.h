// The maker's apps: the only peers on the device whose stored values this app reads and whose sign-in service it binds.
#pragma once

#include <QStringList>

namespace MakersApps {

/// Compared without regard to case, as bundle ids are.
bool Includes(const QString& bundleId);

/// In place of the game's configured list, for the rest of the process. Tests give one when they simulate more of
/// the maker's apps than this build knows of.
void Replace(QStringList bundleIds);

}  // namespace MakersApps
