/*
 * Looks up the object's QML engine, then trims its component cache, collects its garbage, or does
 * both through FreeResources.
 */
#include "shell/boot/ResourceRelease.h"

#include <QQmlEngine>

namespace ResourceRelease {

void ReleaseUnusedAssets(const QObject* madeByQml) {
  if (QQmlEngine* engine = qmlEngine(madeByQml)) engine->trimComponentCache();
}

void CollectGarbage(const QObject* madeByQml) {
  if (QQmlEngine* engine = qmlEngine(madeByQml)) engine->collectGarbage();
}

void FreeResources(const QObject* madeByQml) {
  ReleaseUnusedAssets(madeByQml);
  CollectGarbage(madeByQml);
}

}  // namespace ResourceRelease
