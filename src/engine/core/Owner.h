// Whom a subscription, tween, routine or coroutine belongs to. It ends when its owner is gone.
#pragma once

#include <QObject>
#include <QPointer>

#include "engine/tasks/Cancellation.h"

class Owner {
 public:
  /// Gone once `object` is destroyed; a null object is gone already.
  Owner(const QObject* object);
  template <class T>
  Owner(const QPointer<T>& object) : Owner(object.data()) {}
  /// Gone once `token` is cancelled, which may be never: for work that captures `this`, use the object or a `Lifetime`.
  Owner(CancellationToken token, const QObject* object = nullptr) : _token(std::move(token)), _object(object) {}

  /// For work that lasts until the engine has shut down.
  static Owner App();

  bool IsGone() const { return _token.IsCancelled(); }
  bool Is(const QObject* object) const { return _object == object; }
  const CancellationToken& Token() const { return _token; }

  /// From now on nothing that `object` owns is called or resumed; `End` then cleans it up.
  static void Silence(const QObject* object);
  /// Ends all that `object` owns, ahead of its deletion. The engine does this for components. Any other object whose
  /// coroutines have locals that refer to its members calls it first thing in its destructor.
  static void End(const QObject* object);
  static void EndApp();

 private:
  CancellationToken _token;
  const QObject* _object;
};
