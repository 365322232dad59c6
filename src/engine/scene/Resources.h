// The built-in resource store: templates, configuration assets and texts, each under a resource path.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QStringList>

#include <functional>
#include <optional>

#include "engine/core/Registration.h"
#include "engine/tasks/Task.h"

namespace Resources {

void Register(const QString& path, const QUrl& source);

/// Null when nothing is registered under `path`.
QQmlComponent* LoadTemplate(const QString& path);

/// The same, completing in a later frame, or at once for a template compiled before.
Task<QQmlComponent*> LoadTemplateAsync(QString path);

/// A new instance of a template under `parent`, or at the top of the active scene. `configure` runs first; then its
/// components are created and enabled, inside this call.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent = nullptr,
                        const std::function<void(QQuickItem&)>& configure = {});

/// The same, made a share of each frame's time at a time, so that a large template holds no frame for long. The
/// instance is laid out under its parent, not drawn, while it is made; `configure` and the awakening of its components
/// follow once it is whole. Cancelled when a parent that was given goes before that. `Synchronous` makes it within the
/// call, for a caller that needs the instance at once.
Task<QQuickItem*> InstantiateAsync(QQmlComponent* source, QPointer<QQuickItem> parent = {},
                                   std::function<void(QQuickItem&)> configure = {},
                                   QQmlIncubator::IncubationMode making = QQmlIncubator::Asynchronous);

/// For the frame loop: goes on making what `InstantiateAsync` began, while the frame has time left for it, and for a
/// slice in any case in a frame after one that made nothing.
void MakeWithinFrame();

/// While it is held, a scene is made with as much of each frame as it takes, in a few long frames rather than many
/// short ones: for a curtain under which nothing moves, so that a long frame stalls nothing that is seen.
Registration MakeScenesUnderStillCurtain();

/// The one object that the QML file under `path` declares, kept until the app ends. Null when there is none.
QObject* LoadAsset(const QString& path);

template <class T>
T* LoadAsset(const QString& path) {
  return dynamic_cast<T*>(LoadAsset(path));
}

std::optional<QString> LoadText(const QString& path);

/// Compiles these templates in later frames, one a frame while no instance is being made, so that the screen that
/// needs them later finds them compiled. Paths under which nothing is registered are left out.
void Prepare(const QStringList& paths);

/// For the frame loop: compiles the next template that `Prepare` was given, if nothing is being made.
void PrepareNext();

/// Reads and compiles a QML file off the main thread.
Task<QQmlComponent*> CompileAsync(QUrl source);

/// The engine that compiles and makes all of them.
QQmlEngine* Engine();

/// For the engine.
void Open(QQmlEngine* engine);
void Close();

}  // namespace Resources
