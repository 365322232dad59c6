// The base of a configuration asset: a QML file that is loaded on first request and kept for the run.
#pragma once

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Resources.h"
#include "framework/threading/ThreadDetect.h"

/// T names its resource path: `static constexpr auto kResourceLocation = "Blocking Overlay";`
template <class T>
class LazyAssetSingleton : public QObject {
 public:
  /// Null, with an error on the console, for as long as the resource is missing. Main thread only.
  static T* Retrieve() {
    ThreadDetect::ThrowIfNotMainThread();
    T* asset = Resources::LoadAsset<T>(T::kResourceLocation);
    if (!asset) {
      Console::Error(
          Format("failed to load {0} from Resources at location '{1}' - this is likely due to a missing "
                 "ResourceLocation attribute or the resource not existing in the Resources folder.",
                 ShortTypeName<T>(), T::kResourceLocation));
    }
    return asset;
  }

 protected:
  LazyAssetSingleton() = default;
};
