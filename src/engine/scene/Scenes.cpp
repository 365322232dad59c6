#include "engine/scene/Scenes.h"

#include <QScopeGuard>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Wait.h"

namespace {

struct State {
  QStringList names;
  QHash<QString, QUrl> sources;
  QList<Scene*> open;
  QPointer<Scene> active;
  QPointer<Scene> persistent;
  AsyncLock turn;
};

State& TheState() {
  static State state;
  return state;
}

Scene* OpenEmpty(const QString& name) {
  return TheState().open.emplace_back(new Scene(name, Stage::Get()));
}

Scene* FirstOpen(auto matches) {
  const auto found = std::ranges::find_if(TheState().open, matches);
  return found == TheState().open.end() ? nullptr : *found;
}

void Announce(Event<const QString&>& event, const QString& name) {
  Console::Guarded([&] { event.Raise(name); });
}

}  // namespace

void Scenes::Register(const QString& name, const QUrl& source) {
  if (!TheState().sources.contains(name)) TheState().names << name;
  TheState().sources[name] = source;
}

QString Scenes::NameAt(int buildIndex) {
  return TheState().names.value(buildIndex);
}

Task<> Scenes::Load(QString name, Mode mode) {
  Application::ExitToken().ThrowIfCancelled();
  const QUrl source = TheState().sources.value(name);
  if (source.isEmpty()) throw ArgumentError(Format("There is no scene named '{0}'", name));

  const QPointer scene = OpenEmpty(name);
  const auto dropUnlessLoaded = qScopeGuard([scene] {
    if (scene && !scene->IsLoaded()) Remove(scene);
  });
  const auto turn = co_await TheState().turn.Acquire(Application::ExitToken());
  QQmlComponent* content = co_await Resources::CompileAsync(source);
  // Resuming from the frame loop also means that no code of a scene about to go is on the stack.
  co_await Wait::NextFrame();

  // The objects are made over as many frames as they take, while the scenes before stay; they are awakened in one
  // frame and started in the next, so that no frame holds all the work. Until they have started the scene is not
  // drawn.
  scene->setOpacity(0);
  co_await Resources::InstantiateAsync(content, scene.data(), [scene, mode](QQuickItem& root) {
    if (mode == Mode::Single) {
      for (Scene* other : All()) {
        if (other->IsLoaded()) Remove(other);
      }
      TheState().active = scene;
    }
    Lifecycle::HoldStartsUntilNextFrame(scene);
    root.setSize(scene->size());
  });
  scene->_isLoaded = true;
  if (mode == Mode::Single) Announce(ActiveChanged, name);
  Announce(Loaded, name);
  co_await Wait::NextFrame();
  if (scene) scene->setOpacity(1);
}

Task<> Scenes::Unload(QString name) {
  const auto turn = co_await TheState().turn.Acquire(Application::ExitToken());
  co_await Wait::NextFrame();
  if (IsLoaded(name)) Remove(Named(name));
  ActivateFallback();
}

QList<Scene*> Scenes::All() {
  return TheState().open;
}

Scene* Scenes::Named(const QString& name) {
  return FirstOpen([&](const Scene* scene) { return scene->Name() == name; });
}

bool Scenes::IsLoaded(const QString& name) {
  const Scene* scene = Named(name);
  return scene && scene->IsLoaded();
}

Scene* Scenes::Of(const QQuickItem* item) {
  while (item && !qobject_cast<const Scene*>(item)) item = SceneObject::ParentOf(item);
  return static_cast<Scene*>(const_cast<QQuickItem*>(item));
}

// Between one scene going and the next becoming active, listeners still need somewhere to make objects.
Scene* Scenes::Active() {
  return TheState().active ? TheState().active : TheState().persistent;
}

void Scenes::SetActive(Scene* scene) {
  if (!scene || !scene->IsLoaded()) throw ArgumentError("Only a loaded scene can be the active one");
  if (std::exchange(TheState().active, scene) != scene) Announce(ActiveChanged, scene->Name());
}

Scene* Scenes::Persistent() {
  return TheState().persistent;
}

void Scenes::MakePersistent(QQuickItem* item) {
  SceneObject::SetParent(item, Persistent());
}

void Scenes::Open() {
  TheState().persistent = new Scene(kPersistentName, Stage::Get());
  Persistent()->_isLoaded = true;
  // Above the other scenes, below every canvas of a higher order.
  Persistent()->setZ(0.5);
  ActivateFallback();
}

void Scenes::Close() {
  while (!All().isEmpty()) Remove(All().last());
  Lifecycle::DestroyNow(Persistent());
}

void Scenes::Remove(Scene* scene) {
  const QString name = scene->Name();
  const bool wasLoaded = std::exchange(scene->_isLoaded, false);
  TheState().open.removeOne(scene);
  Lifecycle::DestroyNow(scene);
  if (wasLoaded && !name.isEmpty() && Application::IsPlaying()) Announce(Unloaded, name);
}

void Scenes::ActivateFallback() {
  if (TheState().active) return;
  if (Scene* loaded = FirstOpen(&Scene::IsLoaded)) return SetActive(loaded);
  TheState().active = OpenEmpty({});
  TheState().active->_isLoaded = true;
}

#include "moc_Scene.cpp"
