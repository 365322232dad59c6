// Loads and unloads scenes by name, and knows which are open and which is active.
#pragma once

#include <QUrl>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"

class Scenes {
 public:
  enum class Mode {
    /// Replaces all open scenes and becomes the active one.
    Single,
    /// Opens above the others; the active scene stays.
    Additive,
  };

  static constexpr auto kPersistentName = "DontDestroyOnLoad";

  /// Each carries the scene's name. `Loaded` comes after the scene's enable hooks and before its start hooks.
  static inline Event<const QString&> Loaded;
  static inline Event<const QString&> Unloaded;
  static inline Event<const QString&> ActiveChanged;

  /// `source` is a QML file whose root item is given the size of the stage. The order of calls sets the build index.
  static void Register(const QString& name, const QUrl& source);
  /// Empty for an index that no scene has.
  static QString NameAt(int buildIndex);

  /// Loads and unloads happen in later frames, one at a time, in the order they were asked for.
  static Task<> Load(QString name, Mode mode = Mode::Single);
  /// Does nothing when no such scene is loaded by its turn.
  static Task<> Unload(QString name);

  /// The open scenes in the order they were opened, with those still loading and without the persistent one.
  static QList<Scene*> All();
  static Scene* Named(const QString& name);
  static bool IsLoaded(const QString& name);
  static Scene* Of(const QQuickItem* item);

  /// Where objects without a parent are made. While no scene is loaded it is an empty one without a name.
  static Scene* Active();
  static void SetActive(Scene* scene);

  /// Its objects survive every load.
  static Scene* Persistent();
  /// Moves the object to the top of the persistent scene.
  static void MakePersistent(QQuickItem* item);

  /// For the engine.
  static void Open();
  static void Close();

 private:
  static void Remove(Scene* scene);
  static void ActivateFallback();
};
