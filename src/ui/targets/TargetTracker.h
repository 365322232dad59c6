// The targets of one kind of flying reward, lowest order first.
#pragma once

#include <QPointer>

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Console.h"

/// A min-heap: an entry rises only past strictly greater orders, so among equal orders the one that reached the top
/// first stays there. A target may be in it more than once. Entries whose target has been destroyed are dropped when
/// they come to the top.
template <class T>
class TargetTracker {
 public:
  explicit TargetTracker(QString listName) : _listName(std::move(listName)) {}

  void AddTarget(T* target, int order) {
    _targets.push_back({target, order});
    std::ranges::push_heap(_targets, ComesLater);
  }

  /// All its entries go at once.
  void RemoveTarget(const T* target) {
    std::vector<Entry> kept;
    kept.reserve(_targets.empty() ? 0 : _targets.size() - 1);
    for (const Entry& entry : _targets) {
      if (!entry.target || entry.target == target) continue;
      kept.push_back(entry);
      std::ranges::push_heap(kept, ComesLater);
    }
    _targets = std::move(kept);
  }

  /// None while the app is not playing.
  bool GetTarget(T*& target) {
    target = nullptr;
    if (!Application::IsPlaying()) return false;
    while (!_targets.empty()) {
      if (T* top = _targets.front().target) {
        target = top;
        return true;
      }
      Console::Error("a null entry was found in the " + _listName +
                     " target list. Make sure these are being removed properly.");
      std::ranges::pop_heap(_targets, ComesLater);
      _targets.pop_back();
    }
    return false;
  }

 private:
  struct Entry {
    QPointer<T> target;
    int order = 0;
  };

  static bool ComesLater(const Entry& entry, const Entry& other) { return entry.order > other.order; }

  QString _listName;
  std::vector<Entry> _targets;
};
