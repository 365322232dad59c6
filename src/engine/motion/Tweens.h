// Makes tweens, sequences and delayed calls. Each starts in the next tween update and ends with its owner.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QVariant>

#include "engine/core/Owner.h"
#include "engine/motion/Tween.h"

namespace Tweens {

template <class T>
T Lerp(const T& from, const T& to, double progress) {
  return progress == 1 ? to : static_cast<T>(from + (to - from) * progress);
}
QColor Lerp(const QColor& from, const QColor& to, double progress);

/// Calls `apply` every frame with the eased progress, from 0 to 1.
Tween Progress(Owner owner, double seconds, std::function<void(double)> apply);

template <class T>
Tween Value(Owner owner, T from, T to, double seconds, std::invocable<T> auto set) {
  return Progress(std::move(owner), seconds, [=](double progress) { set(Lerp(from, to, progress)); });
}

/// From whatever `get` gives when the tween begins to move.
template <class T>
Tween To(Owner owner, std::invocable auto get, std::invocable<T> auto set, T to, double seconds) {
  auto apply = [get = std::move(get), set = std::move(set), to, from = std::optional<T>()](double progress) mutable {
    if (!from) from = get();
    set(Lerp(*from, to, progress));
  };
  return Progress(std::move(owner), seconds, std::move(apply));
}

/// A property of `target`, which is also the tween's owner and id.
template <class T>
Tween Property(QObject* target, const char* name, T to, double seconds) {
  const auto get = [=] { return target->property(name).value<T>(); };
  const auto set = [=](const T& value) { target->setProperty(name, QVariant::fromValue(value)); };
  return To(target, get, set, to, seconds).Id(target);
}

/// Along a smooth curve from where `get` is when the tween begins to move, through `waypoints`; `resolution` as in
/// `CatmullRomPath`.
Tween Path(Owner owner, std::function<QPointF()> get, std::function<void(QPointF)> set, QList<QPointF> waypoints,
           int resolution, double seconds);

Tween Sequence(Owner owner);

/// A delayed call.
Tween After(Owner owner, double seconds, std::function<void()> call);
/// A repeating call.
Tween Every(Owner owner, double firstDelay, double period, std::function<void()> call);

void Kill(const void* id, Tween::Ending ending = Tween::Ending::Abandon);
bool IsTweening(const void* id);

/// The tweens of `owner`, those it makes meanwhile too, hold still until it is released, and then go on from where
/// they were: for an owner that rests where nobody sees it. Neither changes whether a tween is paused.
void Hold(const QObject* owner);
void Release(const QObject* owner);

/// For the engine.
void Update();
void Clear();

}  // namespace Tweens
