// Starts the asset catalogue and downloads the assets labelled "boot", in the background.
#pragma once

namespace AssetBootstrapper {

/// Returns at once. Failures are logged. Once a run.
void InitializeFireAndForget();

}  // namespace AssetBootstrapper
