// Grows the least height that a layout gives its item by the screen's top or bottom inset, so a header or footer
// clears the notch and the system bars.
#pragma once

#include <QFlags>

#include "ui/layout/SafeAreaListener.h"

/// It writes `Layout.minimumHeight` of its item, and tells `minHeight` for an item that binds its height instead.
/// Switched off, it gives the layout the configured height alone.
class LayoutElementSafePadding : public SafeAreaListener {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(PaddingTypes paddingType READ Padding WRITE SetPadding NOTIFY minHeightChanged)
  /// Reads the configured height with the insets, and writes the configured height.
  Q_PROPERTY(double minHeight READ MinHeight WRITE SetMinHeight NOTIFY minHeightChanged)

 public:
  enum class PaddingType { None = 0, AddTopSafeAreaVertical = 2, AddBottomSafeAreaVertical = 4 };
  Q_DECLARE_FLAGS(PaddingTypes, PaddingType)
  Q_FLAG(PaddingTypes)

  /// The insets come from the area as phones report it, from the bottom-left corner.
  static double PaddedHeight(double configured, PaddingTypes padding, const Area& area);

  PaddingTypes Padding() const { return _padding; }
  void SetPadding(PaddingTypes padding);
  double MinHeight() const;
  void SetMinHeight(double height);

 signals:
  void minHeightChanged();

 protected:
  void ApplySafeArea(const Area& area) override;
  void OnDisable() override;

 private:
  void Apply();
  void WriteLayoutHeight(double height) const;

  PaddingTypes _padding = PaddingType::None;
  double _configured = 0;
  std::optional<Area> _area;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LayoutElementSafePadding::PaddingTypes)
