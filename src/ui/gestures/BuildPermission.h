// Which builds a developer gesture may run in, and the check that such a gesture makes each time it is switched on.
#pragma once

#include <QString>

namespace BuildPermission {

/// The values of the detectors' `PermittedConditions`, which share them.
enum Flag : int { Never = 0, InEditor = 1, InDevBuilds = 2, InProdBuilds = 4, InStagingBuilds = 8, Always = 15 };

/// Whether `conditions` hold for this build. It logs the outcome under the detector's name, except for `Always`, and
/// writes `neverLine` as an error for `Never`. The app never runs in an editor.
bool IsPermitted(int conditions, const QString& detector, const QString& neverLine);

}  // namespace BuildPermission
