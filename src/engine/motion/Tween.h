// A handle to a running tween or sequence. Configure it right after making it; dropping it lets the tween run on.
#pragma once

#include <QEasingCurve>

#include <functional>
#include <memory>

struct TweenState;

class Tween {
 public:
  enum class LoopType { Restart, Yoyo };
  enum class Ending { Abandon, Complete };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  /// The default is `OutQuad`.
  Tween Ease(const QEasingCurve& curve) const;
  Tween Delay(double seconds) const;
  /// How often it plays in all. A sequence always restarts.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// What `Tweens::Kill` finds it by.
  Tween Id(const void* id) const;
  /// Runs whatever the time scale.
  Tween Unscaled(bool isUnscaled = true) const;
  /// A tween made in this callback is given the rest of the frame, so that a chain does not lose time at each link.
  Tween OnComplete(std::function<void()> callback) const;
  /// Called last, however it ends, unless its owner is gone.
  Tween OnKill(std::function<void()> callback) const;
  /// Stays at its end, after `OnComplete`, until it is killed or its owner goes, so that it can be played again.
  Tween KeepAfterEnd() const;

  /// For sequences. A tween that is added now runs as part of the sequence only.
  Tween Append(const Tween& tween) const;
  Tween AppendInterval(double seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;
  Tween Insert(double at, const Tween& tween) const;
  Tween InsertCallback(double at, std::function<void()> callback) const;

  bool IsActive() const;
  /// Active, neither paused nor at its end.
  bool IsPlaying() const;
  void Pause() const;
  /// Goes on from where it was paused.
  void Play() const;
  /// Back to its beginning, delay included, and plays on. Each part is put back where it stood when it began; no
  /// callback is called.
  void Restart() const;
  /// Back to its beginning as `Restart` goes, and paused there.
  void Rewind() const;
  /// With its delay and all loops.
  double Duration() const;
  /// `Complete` jumps to the end first, with all callbacks; an endless tween has no end and is only stopped.
  void Kill(Ending ending = Ending::Abandon) const;

 private:
  Tween Change(const std::function<void(TweenState&)>& change) const;

  std::weak_ptr<TweenState> _state;
};
