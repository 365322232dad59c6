// The folder that holds everything the app stores for one player.
#pragma once

#include <QString>

namespace Profile {

/// Makes the folder, for its owner only, and returns its full path. Empty means the user's data folder.
/// Throws `StartupError` when it cannot be written.
QString Prepare(const QString& folder);

}  // namespace Profile
