// The built-in resource store: templates, configuration assets and texts, each under a resource path.
#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include <optional>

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

/// The one object that the QML file under `path` declares, kept until the app ends. Null when there is none.
QObject* LoadAsset(const QString& path);

template <class T>
T* LoadAsset(const QString& path) {
  return dynamic_cast<T*>(LoadAsset(path));
}

std::optional<QString> LoadText(const QString& path);

/// Reads and compiles a QML file off the main thread.
Task<QQmlComponent*> CompileAsync(QUrl source);

/// The engine that compiles and makes all of them.
QQmlEngine* Engine();

/// For the engine.
void Open(QQmlEngine* engine);
void Close();

}  // namespace Resources
