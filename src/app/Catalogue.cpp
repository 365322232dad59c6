#include "app/Catalogue.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace {

QUrl Qml(const QString& file) {
  return {"qrc:/Keltrum/" + file};
}

}  // namespace

void Catalogue::Register() {
  Scenes::Register("title", Qml("app/scenes/TitleScene.qml"));
}
