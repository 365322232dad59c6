// The full-screen blocking overlay for the length of a scope.
#pragma once

#include "ui/extensions/EngineObjectExtensions.h"
#include "ui/widgets/BlockingOverlay.h"

/// The overlay goes when its holder does, also when that is a coroutine that ends with its component.
class ScopedBlockingOverlay {
 public:
  ScopedBlockingOverlay() : _overlay(BlockingOverlay::CreateBlockingOverlay(false)) {}
  Q_DISABLE_COPY_MOVE(ScopedBlockingOverlay)
  ~ScopedBlockingOverlay() { EngineObjectExtensions::SafeDestroy(_overlay.data()); }

 private:
  QPointer<QQuickItem> _overlay;
};
