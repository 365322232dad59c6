// The table of what the app loads by name: its scenes and its resources.
#pragma once

namespace Catalogue {

void Register();

}  // namespace Catalogue
