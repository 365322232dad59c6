// Hides a scene object for as long as anyone holds it hidden, so that holders may come and go in any order.
#pragma once

#include <QPointer>
#include <QQuickItem>

/// The first hold hides the item and the last one to go shows it again, however the holds overlap. A hold on an
/// item that is destroyed meanwhile ends with it.
class HiddenWhileHeld {
 public:
  enum class Way {
    /// Transparent, keeping its room in a layout: it gets back the opacity it had when the first hold began.
    Transparent,
    /// Inactive: it is made active again.
    Inactive,
  };

  HiddenWhileHeld() = default;
  /// A null item holds nothing.
  HiddenWhileHeld(QQuickItem* item, Way way);
  HiddenWhileHeld(HiddenWhileHeld&& other) noexcept;
  HiddenWhileHeld& operator=(HiddenWhileHeld&& other) noexcept;
  HiddenWhileHeld(const HiddenWhileHeld&) = delete;
  HiddenWhileHeld& operator=(const HiddenWhileHeld&) = delete;
  ~HiddenWhileHeld() { Release(); }

  /// Shows the item again, unless another hold still hides it. Releasing twice releases once.
  void Release();
  bool IsHolding() const { return !_item.isNull(); }

 private:
  QPointer<QQuickItem> _item;
  Way _way = Way::Transparent;
};
