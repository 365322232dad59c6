/*
 * Translates between layer names and enum values through Qt's meta-object data, so the keys of
 * SortingCanvas::Layer are the valid names. Id turns an unknown name into Default without a word;
 * IsValid is the one that reports it.
 */
#include "ui/widgets/SortingLayers.h"

#include <QMetaEnum>

#include "engine/core/Console.h"

namespace SortingLayers {
namespace {

const QMetaEnum& Layers() {
  static const QMetaEnum layers = QMetaEnum::fromType<SortingCanvas::Layer>();
  return layers;
}

}  // namespace

SortingCanvas::Layer Id(const QString& name) {
  bool isKnown = false;
  const int value = Layers().keyToValue(name.toUtf8().constData(), &isKnown);
  return isKnown ? static_cast<SortingCanvas::Layer>(value) : SortingCanvas::Layer::Default;
}

QString Name(SortingCanvas::Layer layer) {
  return QString::fromLatin1(Layers().valueToKey(static_cast<int>(layer)));
}

bool IsValid(const QString& name, const QString& logger, const QObject* context) {
  // Id answers Default both for an unknown name and for Default itself, so the empty name and
  // Default's own name have to be let through separately.
  if (Id(name) != SortingCanvas::Layer::Default || name.isEmpty() || name == Name(SortingCanvas::Layer::Default)) {
    return true;
  }
  Console::Error(logger + ": " + name + " does not exist in this project! Create it", context);
  return false;
}

}  // namespace SortingLayers
