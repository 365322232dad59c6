// The tags that screens put on scene objects.
#pragma once

namespace Tags {

/// On children that a screen makes while it runs.
inline constexpr auto Dynamic = "Dynamic";
/// On sample children that a screen removes before it fills their container.
inline constexpr auto Placeholder = "Placeholder";

}  // namespace Tags
