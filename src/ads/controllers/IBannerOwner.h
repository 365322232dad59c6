// What the banner controller needs of the one who owns it and decides when banners are wanted.
#pragma once

#include "framework/tasks/ScopedToken.h"

class IBannerOwner {
 public:
  virtual ~IBannerOwner() = default;

  /// Cancelled when the owner is destroyed or the app exits, for as long as the guard lives.
  virtual ScopedToken DestroyedOrExitedToken() const = 0;
  /// Takes banners down until they are asked for again; the controller's `Hide` follows.
  virtual void DismissBanner() = 0;
};
