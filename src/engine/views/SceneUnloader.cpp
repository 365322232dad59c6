/*
 * Answers the request message by unloading the scene that holds its item, then sends the reply.
 */
#include "engine/views/SceneUnloader.h"

#include "engine/scene/Scenes.h"
#include "engine/views/UIMessages.h"

namespace {

Task<> UnloadThenSend(QString scene, QString message) {
  co_await Scenes::Unload(scene);
  UIMessages::Send(message);
}

}  // namespace

void SceneUnloader::OnEnable() {
  ListenWhileEnabled(UIMessages::Received, &SceneUnloader::OnMessage);
}

void SceneUnloader::OnMessage(const QString& message) {
  // The flag is never cleared, so a repeated request starts no second unload.
  if (message == _request && !std::exchange(_isUnloading, true)) UnloadThenSend(Scenes::Of(Item())->Name(), _reply);
}

#include "moc_SceneUnloader.cpp"
