// Which entry the phone's short notice at the top of the screen shows: one at a time, the newest, each gone after a
// few seconds of the app's real time unless a newer one took its place first.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"

/// Main thread only. The wait that ends a notice holds no pointer to its owner, so the owner may go first.
class ShownNotice {
 public:
  static constexpr double kSeconds = 6;

  /// `changed` is called whenever the entry shown changes.
  explicit ShownNotice(std::function<void()> changed);

  /// 0 while none shows.
  qint64 Id() const { return _state->id; }
  void Show(qint64 id);
  void Dismiss();
  /// Dismisses the notice if it shows `id`.
  void DismissIfShowing(qint64 id);

 private:
  struct State {
    qint64 id = 0;
    int shown = 0;
    std::function<void()> changed;
  };
  static void Dismiss(State& state);
  static Task<> DismissLaterAsync(std::weak_ptr<State> state, int shown);

  std::shared_ptr<State> _state;
};
