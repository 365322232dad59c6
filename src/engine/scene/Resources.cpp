#include "engine/scene/Resources.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>

#include "engine/core/PendingIo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"

namespace Resources {
namespace {

struct State {
  QQmlEngine* engine = nullptr;
  QHash<QString, QUrl> sources;
  /// The parent of the compiled files and the assets.
  std::unique_ptr<QObject> store;
  QHash<QUrl, QQmlComponent*> compiled;
  QHash<QString, QPointer<QObject>> assets;
};

State& TheState() {
  static State state;
  return state;
}

QQmlComponent* Compile(const QUrl& source, QQmlComponent::CompilationMode mode) {
  auto& component = TheState().compiled[source];
  if (!component) component = new QQmlComponent(TheState().engine, source, mode, TheState().store.get());
  return component;
}

[[noreturn]] void ThrowBroken(const QQmlComponent& source) {
  const QString reason = source.errorString().trimmed();
  throw InvalidOperationError(reason.isEmpty() ? source.url().toString() + " cannot be instantiated" : reason);
}

}  // namespace

void Register(const QString& path, const QUrl& source) {
  TheState().sources[path] = source;
}

QQmlComponent* LoadTemplate(const QString& path) {
  const QUrl source = TheState().sources.value(path);
  return source.isEmpty() ? nullptr : Compile(source, QQmlComponent::PreferSynchronous);
}

Task<QQmlComponent*> LoadTemplateAsync(QString path) {
  const QUrl source = TheState().sources.value(path);
  if (source.isEmpty()) co_return nullptr;
  QQmlComponent* component = TheState().compiled.value(source);
  if (!component || component->isLoading()) {
    // Templates are small and compiled ahead of time, so this is quick on the main thread, and what waits goes on
    // from the frame loop, as after a scene's compilation. Instances made inside the signal of an asynchronous
    // compilation crashed inside Qt now and then under load.
    component = Compile(source, QQmlComponent::PreferSynchronous);
    co_await Wait::NextFrame();
  }
  if (!component->isReady()) ThrowBroken(*component);
  co_return component;
}

QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const std::function<void(QQuickItem&)>& configure) {
  if (!source) throw ArgumentNullError("source");
  if (!source->isReady()) ThrowBroken(*source);

  QQmlContext* context = source->creationContext() ? source->creationContext() : TheState().engine->rootContext();
  std::unique_ptr<QObject> object(source->beginCreate(context));
  auto* item = qobject_cast<QQuickItem*>(object.get());
  // Parented before its bindings run, so that they can use `parent`.
  if (item) SceneObject::SetParent(item, parent ? parent : Scenes::Active(), SceneObject::Placement::KeepLocal);
  if (object) source->completeCreate();
  if (!item) ThrowBroken(*source);

  if (configure) configure(*item);
  Lifecycle::Awaken(static_cast<QQuickItem*>(object.release()));
  return item;
}

QObject* LoadAsset(const QString& path) {
  if (QObject* loaded = TheState().assets.value(path)) return loaded;
  QQmlComponent* source = LoadTemplate(path);
  if (!source) return nullptr;
  QObject* asset = source->isReady() ? source->create() : nullptr;
  if (!asset) ThrowBroken(*source);
  asset->setParent(TheState().store.get());
  return TheState().assets[path] = asset;
}

std::optional<QString> LoadText(const QString& path) {
  QFile file(QQmlFile::urlToLocalFileOrQrc(TheState().sources.value(path)));
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

Task<QQmlComponent*> CompileAsync(QUrl source) {
  QQmlComponent* component = Compile(source, QQmlComponent::Asynchronous);
  if (component->isLoading()) {
    const PendingIo io;
    const TaskSource<> compiled;
    // Queued: the status changes inside the engine's own loading, and what waits goes on to make objects, which
    // the engine cannot take in the middle of it.
    QObject::connect(
        component, &QQmlComponent::statusChanged, component, [compiled] { compiled.SetResult(); },
        Qt::QueuedConnection);
    co_await compiled.GetTask();
  }
  if (!component->isReady()) ThrowBroken(*component);
  co_return component;
}

QQmlEngine* Engine() {
  return TheState().engine;
}

void Open(QQmlEngine* engine) {
  TheState().engine = engine;
  TheState().store = std::make_unique<QObject>();
}

void Close() {
  TheState() = {};
}

}  // namespace Resources
