#include "engine/scene/Resources.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QScopedValueRollback>
#include <private/qquickitem_p.h>

#include <utility>

#include "engine/core/PendingIo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"

namespace Resources {
namespace {

/// What a frame may spend on making instances, counted from its start, and the slice checked against that: the rest
/// of the frame is for the frame's own work and for drawing. A slice may run over by an object, and what was made is
/// awakened in a later frame, so the share stays well under a frame's few milliseconds. A scene is made under the
/// loading screen, where a frame may take longer, and a player waits for it.
constexpr double kMakingShareOfFrameSeconds = 0.0025;
constexpr double kSceneMakingShareOfFrameSeconds = 0.010;
/// Under a still curtain a long frame shows nothing stalling; only the time the scene takes is seen.
constexpr double kSceneMakingUnderStillCurtainSeconds = 0.250;
constexpr int kMakingSliceMs = 1;

/// Makes instances when the frame loop lets it.
class FrameIncubation final : public QQmlIncubationController {};

struct State {
  QQmlEngine* engine = nullptr;
  std::unique_ptr<FrameIncubation> incubation;
  bool isMaking = false;
  /// The last frame that made a slice, or that had nothing to make.
  qint64 lastFrameFed = 0;
  int scenesBeingMade = 0;
  int stillCurtains = 0;
  QHash<QString, QUrl> sources;
  QStringList toPrepare;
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

QQmlContext* CreationContext(const QQmlComponent& source) {
  return source.creationContext() ? source.creationContext() : TheState().engine->rootContext();
}

/// One instance in the making, laid out under its parent and not drawn until it is whole. Culled rather than hidden,
/// so that nothing the file binds is overridden.
class Incubation final : public QQmlIncubator {
 public:
  Incubation(QQuickItem* parent, IncubationMode making)
      : QQmlIncubator(making), _parent(parent), _isScene(qobject_cast<Scene*>(parent) != nullptr) {
    if (_isScene) ++TheState().scenesBeingMade;
  }
  ~Incubation() override {
    if (_isScene) --TheState().scenesBeingMade;
    if (_root) Lifecycle::ReleaseMade(_root);
  }
  Q_DISABLE_COPY_MOVE(Incubation)

  /// The root, whole and drawn, or null when it could not be made.
  std::unique_ptr<QQuickItem> TakeRoot() {
    Lifecycle::ReleaseMade(_root);
    _root = nullptr;
    std::unique_ptr<QObject> made(isReady() ? object() : nullptr);
    auto* root = qobject_cast<QQuickItem*>(made.get());
    if (!root) return nullptr;
    QQuickItemPrivate::get(root)->setCulled(false);
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(made.release()));
  }

 protected:
  // Before the bindings run, so that they can use `parent`.
  void setInitialState(QObject* object) override {
    _root = qobject_cast<QQuickItem*>(object);
    if (!_root) return;
    Lifecycle::HoldWhileMade(_root);
    QQuickItemPrivate::get(_root)->setCulled(true);
    if (_parent) SceneObject::SetParent(_root, _parent, SceneObject::Placement::KeepLocal);
  }

 private:
  QPointer<QQuickItem> _parent;
  const bool _isScene;
  QPointer<QQuickItem> _root;
};

double MakingShareOfFrame(const State& state) {
  if (state.scenesBeingMade == 0) return kMakingShareOfFrameSeconds;
  return state.stillCurtains > 0 ? kSceneMakingUnderStillCurtainSeconds : kSceneMakingShareOfFrameSeconds;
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

  std::unique_ptr<QObject> object(source->beginCreate(CreationContext(*source)));
  auto* item = qobject_cast<QQuickItem*>(object.get());
  // Parented before its bindings run, so that they can use `parent`.
  if (item) SceneObject::SetParent(item, parent ? parent : Scenes::Active(), SceneObject::Placement::KeepLocal);
  if (object) source->completeCreate();
  if (!item) ThrowBroken(*source);

  if (configure) configure(*item);
  Lifecycle::Awaken(static_cast<QQuickItem*>(object.release()));
  return item;
}

Task<QQuickItem*> InstantiateAsync(QQmlComponent* source, QPointer<QQuickItem> parent,
                                   std::function<void(QQuickItem&)> configure, QQmlIncubator::IncubationMode making) {
  if (!source) throw ArgumentNullError("source");
  if (!source->isReady()) ThrowBroken(*source);
  const bool hasParent = parent != nullptr;
  Incubation incubation(hasParent ? parent.data() : Scenes::Active(), making);
  source->create(incubation, CreationContext(*source));
  MakeWithinFrame();
  co_await Wait::Until([&] { return !incubation.isLoading(); });

  std::unique_ptr<QQuickItem> item = incubation.TakeRoot();
  if (hasParent && !parent) throw CancelledError("the parent went before the instance was made");
  if (!item) ThrowBroken(*source);
  if (configure) configure(*item);
  Lifecycle::Awaken(item.get());
  co_return item.release();
}

void MakeWithinFrame() {
  State& state = TheState();
  if (!state.incubation || state.isMaking) return;
  // A binding or hook that runs while instances are made may ask for another one.
  const QScopedValueRollback making(state.isMaking, true);
  const double until = Time::Now(TimeBase::Unscaled) + MakingShareOfFrame(state);
  const qint64 frame = Time::FrameCount();
  // A frame whose own work took its share still makes a slice when the last one made none, so that a busy screen
  // slows what is made but never stops it. Once a frame: it is asked again for each instance begun in it.
  bool mustMake = state.lastFrameFed < frame - 1;
  while (state.incubation->incubatingObjectCount() > 0 &&
         (Time::Now(TimeBase::Real) < until || std::exchange(mustMake, false))) {
    state.incubation->incubateFor(kMakingSliceMs);
    state.lastFrameFed = frame;
  }
  if (state.incubation->incubatingObjectCount() == 0) state.lastFrameFed = frame;
}

void Prepare(const QStringList& paths) {
  TheState().toPrepare += paths;
}

void PrepareNext() {
  State& state = TheState();
  if (state.toPrepare.isEmpty() || (state.incubation && state.incubation->incubatingObjectCount() > 0)) return;
  // One that is compiled already costs nothing, so the turn goes on to the next.
  while (!state.toPrepare.isEmpty()) {
    const QUrl source = state.sources.value(state.toPrepare.takeFirst());
    if (source.isEmpty() || state.compiled.contains(source)) continue;
    Compile(source, QQmlComponent::PreferSynchronous);
    return;
  }
}

Registration MakeScenesUnderStillCurtain() {
  ++TheState().stillCurtains;
  return Registration([] { --TheState().stillCurtains; });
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
  TheState().incubation = std::make_unique<FrameIncubation>();
  engine->setIncubationController(TheState().incubation.get());
}

void Close() {
  TheState() = {};
}

}  // namespace Resources
