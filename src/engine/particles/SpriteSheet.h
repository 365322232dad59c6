// The one picture that all particles of a system are drawn from: every frame of its source, turned to a number of
// angles and tinted in each of its colours, side by side, so that the particles share one texture.
#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>

#include <memory>

/// Qt's software renderer can neither turn nor tint a picture node, so the turns and tints are drawn in advance, on a
/// worker thread, as Qt rasterises its own pictures.
class SpriteSheet {
 public:
  struct Layout {
    /// An SVG or a bitmap whose frames stand side by side, left to right.
    QUrl source;
    int frames = 1;
    /// 1 for particles that are never turned.
    int turns = 1;
    QList<QColor> colours;
    /// Of the longer side of one frame.
    int framePixels = 1;

    bool operator==(const Layout&) const = default;
  };

  /// Main thread only. Made once for each layout, on a worker thread, and then shared: null until it has been made,
  /// and for good when its source cannot be read.
  static std::shared_ptr<const SpriteSheet> Get(const Layout& layout);
  /// Whether any is still being made, for whoever waits to see them drawn.
  static bool IsAnyBeingMade();

  const QImage& Image() const { return _image; }
  const Layout& GetLayout() const { return _layout; }

  /// In the image's pixels. Out-of-range numbers wrap around.
  QRectF Cell(int frame, int turn, int colour) const;
  /// The cell's size on screen for a particle of that size.
  QSizeF DrawnSize(double size) const { return _cellSize * (size / _layout.framePixels); }

 private:
  static std::shared_ptr<const SpriteSheet> Make(const Layout& layout);
  SpriteSheet(Layout layout, const QImage& strip);

  Layout _layout;
  QSizeF _cellSize;
  int _columns = 1;
  QImage _image;
};
