// Gives memory back at the scene swaps: first what the engine keeps of assets no longer in use, then the script
// heap's garbage.
#pragma once

class QObject;

namespace ResourceRelease {

/// Each works through the engine of an object that QML made, and does nothing for any other.
void ReleaseUnusedAssets(const QObject* madeByQml);
void CollectGarbage(const QObject* madeByQml);
/// Both, in that order.
void FreeResources(const QObject* madeByQml);

}  // namespace ResourceRelease
