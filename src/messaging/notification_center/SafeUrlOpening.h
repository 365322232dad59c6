// Hands an address that came from a page or a server to the system, only when the app may open such an address.
#pragma once

#include <QString>

class DebugLogPrefixer;

namespace SafeUrlOpening {

/// Never a local file and never through a shell: what `OpenableUrl` refuses is logged through `log` and left alone.
/// Answers whether it was handed over.
bool Open(const QString& text, const DebugLogPrefixer& log);

}  // namespace SafeUrlOpening
