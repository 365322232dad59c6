// How points and large amounts are written, the same on every machine.
#pragma once

#include <QString>

namespace Formatting {

/// "1 234 567"
QString FormatZorvoPoints(int points);
/// "1,234,567", as log lines write amounts.
QString Grouped(qint64 value);
/// "9,999", "12.34k", "150k", "2.5M". An exact half goes to the even digit.
QString TruncateWithSuffix(qint64 value);

}  // namespace Formatting
