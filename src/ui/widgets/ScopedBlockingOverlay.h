// The full-screen blocking overlay for the length of a scope.
#pragma once

#include "ui/extensions/EngineObjectExtensions.h"
#include "ui/widgets/BlockingOverlay.h"

/// The overlay goes when its holder does, also when that is a coroutine that ends with its component.
class ScopedBlockingOverlay {
 public:
  /// `dontDestroyOnLoad` keeps it over a change of scene, for work that outlives its screen.
  explicit ScopedBlockingOverlay(bool dontDestroyOnLoad = false)
      : _overlay(BlockingOverlay::CreateBlockingOverlay(dontDestroyOnLoad)) {}
  Q_DISABLE_COPY_MOVE(ScopedBlockingOverlay)
  ~ScopedBlockingOverlay() { EngineObjectExtensions::SafeDestroy(_overlay.data()); }

 private:
  QPointer<QQuickItem> _overlay;
};
