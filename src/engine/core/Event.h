// A list of listeners, each with an owner. Main thread only.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/core/Owner.h"

/// Tells one function or method from another, so that a listener can be removed by naming it again.
class FunctionId {
 public:
  FunctionId() = default;
  template <class Pointer>
  explicit FunctionId(Pointer pointer) {
    static_assert(sizeof(pointer) <= sizeof(_bytes));
    std::memcpy(_bytes.data(), static_cast<const void*>(&pointer), sizeof(pointer));
  }

  bool operator==(const FunctionId&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// A handler takes the event's arguments, or none.
template <class... Args>
class Event {
 public:
  Event() = default;
  Q_DISABLE_COPY_MOVE(Event)

  template <class Callable>
    requires(!Method<Callable>)
  void Subscribe(Owner owner, Callable handler) {
    Add(std::move(owner), nullptr, {}, std::move(handler));
  }

  template <std::derived_from<QObject> T>
  void Subscribe(T* object, Method auto method) {
    Subscribe(Owner(object), object, method);
  }

  /// `owner` must be gone no later than `object`.
  template <class T>
  void Subscribe(Owner owner, T* object, Method auto method) {
    Add(std::move(owner), Identity(object), FunctionId(method), std::bind_front(method, object));
  }

  /// A static function listens until it is removed or the app ends.
  template <class Result, class... Parameters>
  void Subscribe(Result (*function)(Parameters...)) {
    Add(Owner::App(), nullptr, FunctionId(function), function);
  }

  /// Removes the latest subscription of this method, if any.
  void Unsubscribe(const auto* object, Method auto method) { RemoveLatest(Identity(object), FunctionId(method)); }

  template <class Result, class... Parameters>
  void Unsubscribe(Result (*function)(Parameters...)) {
    RemoveLatest(nullptr, FunctionId(function));
  }

  void UnsubscribeAll(const QObject* object) {
    RemoveIf(
        [&](const Listener& listener) { return listener.owner.Is(object) || listener.target == Identity(object); });
  }

  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  /// Calls the listeners of this moment in subscription order: one added or removed meanwhile counts from the next
  /// raise, so a listener may remove itself as it runs. One whose owner goes meanwhile is skipped. An error from a
  /// listener ends the raise and reaches the caller.
  void Raise(Args... args) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    std::ranges::copy_if(_listeners, std::back_inserter(snapshot), &Listener::IsLive);
    for (const auto& listener : snapshot) {
      if (!listener->owner.IsGone()) listener->handler(args...);
    }
  }

  qsizetype ListenerCount() const { return std::ranges::count_if(_listeners, &Listener::IsLive); }

 private:
  struct Listener {
    Owner owner;
    const void* target;
    FunctionId function;
    std::function<void(Args...)> handler;
    bool isRemoved = false;

    bool IsLive() const { return !isRemoved && !owner.IsGone(); }
  };

  /// The same for an object whichever of its bases it is seen through.
  template <class T>
  static const void* Identity(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(object);
    } else {
      return object;
    }
  }

  template <class Callable>
  void Add(Owner owner, const void* target, FunctionId function, Callable callable) {
    RemoveIf([](const Listener& listener) { return !listener.IsLive(); });
    auto handler = [callable = std::move(callable)]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Callable&, Args&...>) {
        callable(args...);
      } else {
        callable();
      }
    };
    _listeners.push_back(std::make_shared<Listener>(std::move(owner), target, function, std::move(handler)));
  }

  void RemoveLatest(const void* target, FunctionId function) {
    const auto latest = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const auto& listener) {
      return listener->IsLive() && listener->target == target && listener->function == function;
    });
    if (latest != _listeners.rend()) (*latest)->isRemoved = true;
  }

  void RemoveIf(auto matches) {
    std::erase_if(_listeners, [&](const auto& listener) { return listener->isRemoved |= matches(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
};
