// Marks an item that stands in front of what is drawn beneath it, so that what only moves there can rest meanwhile.
#pragma once

#include "engine/scene/Component.h"

/// Declared inside the item: an opaque one, which hides what lies beneath, or a screen of its own over the scene, such
/// as a view over the dashboard's felt or a scrim, through which the scene shows only as a backdrop that holds still
/// meanwhile. The item covers while it is active, fully opaque and upright: whatever is drawn before it and lies wholly
/// inside it, and within its round corners, is covered then. A view that slides or fades in covers once it has arrived,
/// and stops as soon as it begins to leave. The components that ask for it rest beneath a cover
/// (`Component::RestWhileCovered`), and go on from where they were when it goes. Beneath an `opaque` one, the layers of
/// the stage that it hides whole are not drawn at all meanwhile.
class Cover : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Nothing beneath shows through the item: it paints every pixel of its box, as a backdrop of opaque colours does.
  Q_PROPERTY(bool opaque READ IsOpaque WRITE SetOpaque NOTIFY opaqueChanged)

 public:
  /// Whether a cover is drawn over `item` and over everything that `item` and its children can draw, as far as the
  /// items that clip them and the window let it show.
  static bool Hides(const QQuickItem* item);

  /// For the engine, at the end of each frame and again just before each picture: of the children of `layers`, those
  /// that an opaque cover hides are left out of the picture. They stay visible, and what draws into a texture still
  /// sees them; only presses pass them by, as Qt Quick's own culling has it.
  static void LeaveOutConcealed(const QQuickItem& layers);

  bool IsOpaque() const { return _isOpaque; }
  void SetOpaque(bool isOpaque);

  /// Where it covers, in the window's coordinates; empty while it does not.
  QRectF Covered() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 signals:
  void opaqueChanged();

 private:
  /// Whether any cover covers now.
  static bool AnyCovers();
  /// Whether an opaque cover hides `layer` now.
  static bool Conceals(const QQuickItem* layer);

  bool _isOpaque = false;
};
